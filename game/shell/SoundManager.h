// Named sound effects and the two mute switches. Effects play on `soundSource` at their entry's
// volume; `musicSource` plays the music the scene gives it. The switches live in the saved
// SoundSetting (true = muted) and are written with the rest of the saved state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/data/Singleton.h"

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
  SoundSetting* soundSetting = nullptr;  // the saved record itself, taken at start
  SettingPopup* setting = nullptr;
  AudioSource* musicSource = nullptr;
  AudioSource* soundSource = nullptr;
  std::vector<Audio> soundtrack;

  std::string lastPlayed;  // the name of the last effect asked for, found or not

  // Plays the first soundtrack entry whose clip is called `name` (case-sensitive) once, over any
  // effect still sounding; nothing when no clip has that name. A muted source plays silently.
  void Play(std::string_view name);
  // Flip the music or the sound switch, mute that source to match and redraw the settings panel.
  void MusicChange();
  void SoundChange();

 protected:
  // Applies the saved switches to the sources and the panel.
  void Start() override;

 private:
  SoundSetting& Setting();
};
