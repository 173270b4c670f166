// The shell's objects, their references and layout, and the recipes of the synthesised sounds.
#include "scenes/ShellObjects.h"

#include <initializer_list>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ads/LocalAdSdk.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/PlayerSettings.h"
#include "game/shell/Rating.h"
#include "game/shell/SafeAreaDetection.h"
#include "game/shell/SettingPopup.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/SettingRows.h"

namespace {
using PanelParts::Label;
using PanelParts::PaperLabel;
using Synth::Note;
using Synth::Wave;

// Made when first played, so a start synthesises nothing.
ClipHandle Sound(const char* name, std::initializer_list<Note> notes) { return Synth::BuildOnFirstUse(name, notes); }

std::vector<Audio> BuildSoundtrack() {
  return {
      // A short rising blip as a panel opens.
      {0.7f, Sound("Popup", {{Wave::Sine, 0.0f, 0.09f, 480.0f, 960.0f, 0.6f}})},
      // Two falling tones: something needs attention.
      {0.8f, Sound("Notification", {{Wave::Triangle, 0.0f, 0.12f, 880.0f, 880.0f, 0.6f},
                                    {Wave::Triangle, 0.12f, 0.18f, 660.0f, 660.0f, 0.6f}})},
      // A coin's ping: a short high note jumping to a higher ringing one.
      {0.6f, Sound("Cash", {{Wave::Square, 0.0f, 0.05f, 1319.0f, 1319.0f, 0.25f},
                            {Wave::Sine, 0.05f, 0.30f, 1760.0f, 1760.0f, 0.6f, 0.002f}})},
      // Coins dropping in: three quick pings up the scale.
      {0.6f, Sound("Collect", {{Wave::Sine, 0.0f, 0.10f, 1047.0f, 1047.0f, 0.5f, 0.002f},
                               {Wave::Sine, 0.05f, 0.10f, 1319.0f, 1319.0f, 0.5f, 0.002f},
                               {Wave::Sine, 0.10f, 0.18f, 1568.0f, 1568.0f, 0.5f, 0.002f}})},
      // A rising chime: the major chord climbed note by note.
      {0.8f, Sound("Upgrade", {{Wave::Sine, 0.00f, 0.30f, 523.0f, 523.0f, 0.45f},
                               {Wave::Sine, 0.07f, 0.30f, 659.0f, 659.0f, 0.45f},
                               {Wave::Sine, 0.14f, 0.30f, 784.0f, 784.0f, 0.45f},
                               {Wave::Triangle, 0.21f, 0.40f, 1047.0f, 1047.0f, 0.45f}})},
      // A whoosh with a pitch sweeping up under it.
      {0.8f, Sound("Boost", {{Wave::Noise, 0.0f, 0.45f, 300.0f, 4000.0f, 0.7f, 0.05f},
                             {Wave::Triangle, 0.0f, 0.45f, 220.0f, 880.0f, 0.35f, 0.05f}})},
      // A paper rustle: a short noise burst losing its highs.
      {0.7f, Sound("Paper", {{Wave::Noise, 0.0f, 0.08f, 6000.0f, 2500.0f, 0.7f, 0.002f},
                             {Wave::Noise, 0.09f, 0.12f, 5000.0f, 1500.0f, 0.6f, 0.002f}})},
      // A little fanfare for a gift.
      {0.8f, Sound("Rewarded", {{Wave::Square, 0.00f, 0.12f, 784.0f, 784.0f, 0.2f},
                                {Wave::Square, 0.12f, 0.12f, 988.0f, 988.0f, 0.2f},
                                {Wave::Square, 0.24f, 0.12f, 1175.0f, 1175.0f, 0.2f},
                                {Wave::Sine, 0.36f, 0.45f, 1568.0f, 1568.0f, 0.55f}})},
      // A till: a click, then a bright two-note ring.
      {0.8f, Sound("Purchased", {{Wave::Noise, 0.0f, 0.03f, 8000.0f, 8000.0f, 0.5f, 0.001f},
                                 {Wave::Sine, 0.03f, 0.35f, 1568.0f, 1568.0f, 0.45f, 0.002f},
                                 {Wave::Sine, 0.03f, 0.35f, 2093.0f, 2093.0f, 0.35f, 0.002f}})},
  };
}

ClipHandle BuildMusic() {
  // Four bars of a soft arpeggio over a bass note, looped by the music source.
  static constexpr float chords[4][4] = {
      {261.6f, 329.6f, 392.0f, 130.8f}, {220.0f, 261.6f, 329.6f, 110.0f},
      {174.6f, 220.0f, 261.6f, 87.3f},  {196.0f, 246.9f, 293.7f, 98.0f}};
  constexpr float beat = 0.25f;
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    const float start = static_cast<float>(bar) * 8.0f * beat;
    notes.push_back({Wave::Triangle, start, 8.0f * beat, chords[bar][3], chords[bar][3], 0.25f, 0.02f});
    for (int step = 0; step < 8; ++step) {
      const float hz = chords[bar][step % 3] * (step >= 4 ? 2.0f : 1.0f);
      notes.push_back({Wave::Sine, start + static_cast<float>(step) * beat, beat * 1.5f, hz, hz, 0.18f, 0.01f});
    }
  }
  // The last note's tail is cut at the loop point so the loop has no gap. Made when first heard: a
  // headless run never asks.
  return std::make_shared<const AudioClip>("Music", Synth::sampleRate, AudioClip::Recipe([notes = std::move(notes)] {
    std::vector<int16_t> samples = Synth::Samples("Music", notes);
    samples.resize(static_cast<size_t>(32.0f * beat * Synth::sampleRate));
    return samples;
  }));
}

// Hides its object a fixed time after it was shown; showing it again starts the time over.
class HideAfter : public Component {
 public:
  explicit HideAfter(float seconds) : seconds(seconds) {}

 protected:
  void OnEnable() override { StartCoroutine(Hide()); }

 private:
  Routine Hide() {
    co_await WaitForSeconds{seconds};
    gameObject().SetActive(false);
  }
  float seconds;
};

GameObject& Panel(Scene& scene, GameObject& parent, std::string_view name, const char* sprite, Vector2 size) {
  GameObject& object = scene.CreateObject(std::string(name), &parent);
  object.AddComponent<RectTransform>().sizeDelta = size;
  object.AddComponent<Image>(sprite);
  return object;
}

constexpr float labelSize = 28.0f;
constexpr float titleSize = 36.0f;
constexpr float dialogTextWidth = 380.0f;  // a dialog's sentence, inside its 440-wide panel

Button& TextButton(Scene& scene, GameObject& parent, std::string_view name, std::string_view text, Vector3 position) {
  GameObject& object = Panel(scene, parent, name, "button", {180.0f, 70.0f});
  object.localPosition = position;
  PanelParts::Caption(object, "Label", {}, labelSize, text);
  return object.AddComponent<Button>();
}

// The dialog at `path`: a full-screen dim with a panel, hidden until opened; nothing under an open
// dialog can be tapped.
GameObject& Popup(Scene& scene, GameObject& parent, ScenePath path, Vector2 panelSize) {
  GameObject& popup = PanelParts::DimmedRoot(scene, parent, path.name());
  Panel(scene, popup, PanelParts::framePaper, "panel", panelSize);
  return popup;
}

// Completes the scene's sound manager when the builder already made one (so there is only ever one),
// else makes it.
SoundManager& AddSoundManager(Scene& scene) {
  SoundManager* existing = SoundManager::Find();
  GameObject& root = existing ? existing->gameObject() : scene.CreateObject("SoundManager");
  AudioSource& music = scene.CreateObject("Music", &root).AddComponent<AudioSource>();
  music.clip = ShellMusic();
  music.loop = true;
  music.playOnAwake = true;
  music.volume = 0.5f;
  AudioSource& sound = scene.CreateObject("Sound", &root).AddComponent<AudioSource>();
  SoundManager& manager = existing ? *existing : root.AddComponent<SoundManager>();
  manager.musicSource = &music;
  manager.soundSource = &sound;
  manager.soundtrack = ShellSoundtrack();
  return manager;
}

SettingPopup& AddSettings(Scene& scene, GameObject& parent, SoundManager& sound) {
  // With the player's settings the panel is tall enough for their rows under the two switches.
  PlayerSettings* player = PlayerSettings::Find();
  const float lift = player ? 240.0f : 0.0f;  // how much higher the title and the switches stand
  GameObject& popup = Popup(scene, parent, Paths::settings, {460.0f, player ? 860.0f : 420.0f});
  PanelParts::PaperTitle(popup, "Title", {0.0f, 150.0f + lift, 0.0f}, titleSize, "Settings");
  SettingPopup& panel = popup.AddComponent<SettingPopup>();
  panel.popup = &popup;
  panel.musicEnableSprite = "music_on";
  panel.musicDisableSprite = "music_off";
  panel.soundEnableSprite = "sound_on";
  panel.soundDisableSprite = "sound_off";
  panel.buttonEnableSprite = "switch_on";
  panel.buttonDisableSprite = "switch_off";
  panel.enableOutlineColor = {0.10f, 0.45f, 0.15f, 1.0f};
  panel.disableOutlinecolor = {0.55f, 0.12f, 0.10f, 1.0f};

  const auto addSwitch = [&](const char* name, float y, Image*& icon, Image*& button, Text*& label) {
    GameObject& row = Panel(scene, popup, name, "switch_on", {300.0f, 80.0f});
    row.localPosition = {0.0f, y, 0.0f};
    button = row.GetComponent<Image>();
    GameObject& iconObject = Panel(scene, row, "Icon", "", {60.0f, 60.0f});
    iconObject.localPosition = {-110.0f, 0.0f, 0.0f};
    icon = iconObject.GetComponent<Image>();
    // Between the icon and the switch's knob.
    label = &PanelParts::Fit(Label(row, "Label", {30.0f, 0.0f, 0.0f}, labelSize), {130.0f, 80.0f});
    return &row.AddComponent<Button>();
  };
  addSwitch("Music", 60.0f + lift, panel.musicIconImage, panel.musicButtonImage, panel.musicStatusLabel)
      ->AddListener([&sound] { sound.MusicChange(); });
  addSwitch("Sound", -40.0f + lift, panel.soundIconImage, panel.soundButtonImage, panel.soundStatusLabel)
      ->AddListener([&sound] { sound.SoundChange(); });
  if (player) AddSettingRows(scene, popup, *player, 105.0f);
  Button& close = TextButton(scene, popup, "Close", "Close", {0.0f, player ? -385.0f : -150.0f, 0.0f});
  close.cancel = true;
  close.AddListener([&panel] { panel.Show(false); });
  sound.setting = &panel;
  return panel;
}

void AddRating(Scene& scene, GameObject& parent, const ShellSettings& settings) {
  GameObject& popup = Popup(scene, parent, Paths::rating, {440.0f, 360.0f});
  PanelParts::Within(PaperLabel(popup, "Text", {0.0f, 70.0f, 0.0f}, labelSize, "Enjoying the game? Tell us on its store page!"),
                     {dialogTextWidth, 140.0f});
  Rating& rating = popup.AddComponent<Rating>();
  rating.popup = &popup;
  rating.marketURL = settings.marketURL;
  TextButton(scene, popup, "Rate", "Rate", {-100.0f, -100.0f, 0.0f}).AddListener([&rating] { rating.Rate(); });
  Button& later = TextButton(scene, popup, "Close", "Later", {100.0f, -100.0f, 0.0f});
  later.cancel = true;
  later.AddListener([&rating] { rating.Close(); });
}

void AddDialogs(Scene& scene, GameObject& shell, GameObject& safeArea) {
  Notification& notification = shell.AddComponent<Notification>();

  GameObject& confirm = Popup(scene, safeArea, Paths::confirm, {440.0f, 300.0f});
  notification.confirmPopup = &confirm;
  notification.confirm = &PanelParts::Within(PaperLabel(confirm, "Text", {0.0f, 50.0f, 0.0f}, labelSize), {dialogTextWidth, 120.0f});
  TextButton(scene, confirm, Paths::confirmApply.name(), "Yes", {-100.0f, -80.0f, 0.0f}).AddListener([&notification] { notification.Apply(); });
  Button& no = TextButton(scene, confirm, Paths::confirmCancel.name(), "No", {100.0f, -80.0f, 0.0f});
  no.cancel = true;
  no.AddListener([&notification] { notification.Cancel(); });

  // The notice is a strip that any tap closes, and that goes by itself after noticeSeconds.
  GameObject& notice = Panel(scene, safeArea, Paths::notice.name(), "notice", {460.0f, 90.0f});
  notice.SetActive(false);
  notice.localPosition = {0.0f, 200.0f, 0.0f};
  notice.AddComponent<HideAfter>(noticeSeconds);
  notice.AddComponent<Button>().AddListener([&notice] { notice.SetActive(false); });
  notification.warningPopup = &notice;
  notification.warning = &Label(notice, "Text", {}, labelSize);
}
}  // namespace

const std::vector<Audio>& ShellSoundtrack() {
  static const std::vector<Audio> soundtrack = BuildSoundtrack();
  return soundtrack;
}

ClipHandle ShellMusic() {
  static const ClipHandle music = BuildMusic();
  return music;
}

void AddAdsController(Scene& scene, const ShellSettings& settings) {
  GameObject& root = scene.CreateObject("AdsController");
  LocalAdSdk& sdk = root.AddComponent<LocalAdSdk>();
  sdk.failLoads = settings.adsFailLoads;
  AdsController& ads = root.AddComponent<AdsController>(sdk);
  ads.TestMode = settings.adsTestMode;
  ads.storeAddress = settings.storeAddress;
  ads.More_Apps_Link_Android = settings.moreAppsLink;
}

void AddShellObjects(Scene& scene, const ShellSettings& settings) {
  AddAdsController(scene, settings);
  SoundManager& sound = AddSoundManager(scene);

  static_assert(Paths::settings.parent() == Paths::safeArea.text && Paths::settingsButton.parent() == Paths::safeArea.text);
  static_assert(Paths::confirmApply.up() == Paths::confirm && Paths::confirmCancel.up() == Paths::confirm);
  GameObject& shell = scene.CreateObject(std::string(Paths::safeArea.up().name()));
  shell.AddComponent<RectTransform>().FillParent();
  GameObject& safeArea = scene.CreateObject(std::string(Paths::safeArea.name()), &shell);
  safeArea.AddComponent<RectTransform>().FillParent();
  safeArea.AddComponent<SafeAreaDetection>();

  // The button comes first so the open panel's dim covers it.
  GameObject& settingsButton = Panel(scene, safeArea, Paths::settingsButton.name(), "button_settings", {64.0f, 64.0f});
  settingsButton.localPosition = {230.0f, 442.0f, 0.0f};
  Button& openSettings = settingsButton.AddComponent<Button>();
  SettingPopup& settingsPanel = AddSettings(scene, safeArea, sound);
  openSettings.AddListener([&settingsPanel] { settingsPanel.Show(true); });
  AddRating(scene, safeArea, settings);
  AddDialogs(scene, shell, safeArea);
}
