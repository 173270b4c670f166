// The loading scene's objects.
#include "scenes/LoadingScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/Loading.h"
#include "scenes/PanelParts.h"
#include "scenes/ShellObjects.h"

// Sets up the ads controller, then a full-size root with the background, the title, a bar and a
// percentage label. The Loading component comes last, because it is given pointers to the finished
// label and fill image along with the loading time from the settings. Those two objects must live
// as long as the component.
void BuildLoadingScene(Scene& scene, const ShellSettings& settings) {
  AddAdsController(scene, settings);

  GameObject& root = scene.CreateObject("Loading");
  root.AddComponent<RectTransform>().FillParent();
  root.AddComponent<Image>("loading_background");

  // Both labels cross the picture (its bands of colour, the tower's windows): outlined.
  PanelParts::Outlined(PanelParts::Label(root, "Title", {0.0f, 160.0f, 0.0f}, 56.0f, "Tall Order"));

  GameObject& bar = scene.CreateObject("Bar", &root);
  bar.localPosition = {0.0f, -280.0f, 0.0f};
  bar.AddComponent<RectTransform>().sizeDelta = {400.0f, 36.0f};
  bar.AddComponent<Image>("loading_bar_back");
  GameObject& fill = scene.CreateObject("Fill", &bar);
  // 8 units smaller than the bar both ways, which leaves a rim of 4 on every side.
  fill.AddComponent<RectTransform>().sizeDelta = {392.0f, 28.0f};
  Image& fillImage = fill.AddComponent<Image>("loading_bar_fill");
  // Starts empty to agree with the label's first text, "0%".
  fillImage.SetFillAmount(0.0f);

  Text& progressText = PanelParts::Outlined(PanelParts::Label(root, "Progress", {0.0f, -330.0f, 0.0f}, 24.0f, "0%"));

  Loading& loading = root.AddComponent<Loading>();
  loading.loadingTime = settings.loadingTime;
  loading.progressText = &progressText;
  loading.progressFill = &fillImage;
}
