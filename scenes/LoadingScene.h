// Builds the first scene, named "Loading": the ads controller and the loading bar, which hands over
// to the scene named "Game" after the settings' loading time.
#pragma once

class Scene;
struct ShellSettings;

inline constexpr const char* loadingSceneName = "Loading";

// Objects: "Loading" (the Loading component), "Loading/Bar/Fill" (the fill image),
// "Loading/Progress" (the percentage), and the "AdsController" root.
void BuildLoadingScene(Scene& scene, const ShellSettings& settings);
