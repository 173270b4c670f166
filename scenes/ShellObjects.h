// Builds the shell into a scene: the ads controller, the sound manager with its synthesised clips,
// and, inside the safe area, the settings button and panel, the rating panel, the confirm dialog and
// the notice. Object paths, for buttons and tests:
//   AdsController                       LocalAdSdk + AdsController (kept across scene loads)
//   SoundManager, SoundManager/Music, SoundManager/Sound   (the scene's SoundManager is completed
//                                       when the builder already made one)
//   Shell                               Notification
//   Shell/SafeArea                      SafeAreaDetection
//   Shell/SafeArea/SettingsButton       opens the settings
//   Shell/SafeArea/Settings             SettingPopup; Music, Sound (switches, each with Icon and
//                                       Label), the rows of scenes/SettingRows.h when the scene has
//                                       PlayerSettings, Close
//   Shell/SafeArea/Rating               Rating; Text, Rate, Close
//   Shell/SafeArea/Confirm              Text, Apply, Cancel
//   Shell/SafeArea/Notice               Text; closes itself after noticeSeconds or when tapped
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/shell/SoundManager.h"

class Scene;

// Deployment settings of the shell.
struct ShellSettings {
  std::string storeAddress = "https://store.example.com";  // the app store; the ads controller's pages
  std::string marketURL = storeAddress + "/store/apps/details?id=com.velloran.tallorder";
  std::string moreAppsLink = storeAddress + "/store/apps/developer?id=Velloran";
  bool adsTestMode = false;
  bool adsFailLoads = false;  // every ad load fails: the "no video" paths can be played
  float loadingTime = 2.0f;   // seconds of the loading bar
  std::string saveNotice;     // told to the player when the game opens: what became of a damaged save
};

inline constexpr float noticeSeconds = 2.5f;

// The effects every part of the game plays by name, and the music, synthesised once per run.
const std::vector<Audio>& ShellSoundtrack();
ClipHandle ShellMusic();

// The ads controller on its own root object; a second one (in a later scene) destroys itself.
void AddAdsController(Scene& scene, const ShellSettings& settings);
// Everything listed above. Call it last, so the dialogs are drawn over the rest of the scene.
void AddShellObjects(Scene& scene, const ShellSettings& settings = {});
