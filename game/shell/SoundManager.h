// Named sound effects and the two mute switches. Effects play on `soundSource` at their entry's
// volume; `musicSource` plays the music the scene gives it. The switches live in the saved
// SoundSetting (true = muted) and are written with the rest of the saved state.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"

class AudioSource;
class SettingPopup;
struct SoundSetting;

// A sound the game can play: its clip (the clip's name is the key) and the volume it plays at.
struct Audio {
  float volume = 1.0f;
  ClipHandle clip;
};

class SoundManager : public Singleton<SoundManager> {
 public:
  // The saved record itself; when the scene leaves it unset, the one of the scene's DataManager.
  SoundSetting* soundSetting = nullptr;
  SettingPopup* setting = nullptr;
  AudioSource* musicSource = nullptr;
  AudioSource* soundSource = nullptr;
  std::vector<Audio> soundtrack;

  // Plays the first soundtrack entry whose clip is called `name` (case-sensitive) once, over any
  // effect still sounding; nothing when no clip has that name. A muted source plays silently.
  void Play(std::string_view name);
  // Flip the music or the sound switch, mute that source to match and redraw the settings panel.
  // They need the saved record: a scene with switches has saved state.
  void MusicChange();
  void SoundChange();

 protected:
  // Applies the saved switches to the sources and the panel; a scene without saved state (a test
  // of some other part) has none to apply.
  void Start() override;

 private:
  // The saved record, or nullptr in a scene without saved state.
  SoundSetting* Saved();
  // Flips one switch of the saved record, mutes its source to match and redraws its panel row.
  void Flip(bool SoundSetting::*channel, AudioSource* source, void (SettingPopup::*redraw)(bool));
};
