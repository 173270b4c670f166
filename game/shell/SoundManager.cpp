// Playing named effects and applying the saved mute switches.
#include "game/shell/SoundManager.h"

#include <cassert>

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "game/data/DataManager.h"
#include "game/shell/SettingPopup.h"

// Plays effects by clip name and keeps the sources, the panel and the saved switches in step.
// Saved finds the record once and keeps the pointer; Start applies it, and Flip changes it in
// place.
SoundSetting* SoundManager::Saved() {
  // Found without being created: the loading scene has no save owner.
  if (!soundSetting)
    if (DataManager* data = DataManager::Find(); data && data->database)
      soundSetting = &data->database->soundSetting;
  return soundSetting;
}

void SoundManager::Start() {
  const SoundSetting* saved = Saved();
  if (!saved) return;
  if (musicSource) musicSource->mute = saved->music;
  if (soundSource) soundSource->mute = saved->sound;
  if (setting) {
    setting->MusicChange(saved->music);
    setting->SoundChange(saved->sound);
  }
}

void SoundManager::Play(std::string_view name) {
  if (!soundSource) return;
  for (const Audio& entry : soundtrack) {
    // Entries without a clip are skipped, and of two clips with the same name the earlier one
    // plays.
    if (entry.clip && entry.clip->name == name) {
      soundSource->PlayOneShot(entry.clip, entry.volume);
      return;
    }
  }
}

void SoundManager::MusicChange() { Flip(&SoundSetting::music, musicSource, &SettingPopup::MusicChange); }
void SoundManager::SoundChange() { Flip(&SoundSetting::sound, soundSource, &SettingPopup::SoundChange); }

// The member pointers choose the switch and its redraw method, so music and sound share one path.
void SoundManager::Flip(bool SoundSetting::*channel, AudioSource* source, void (SettingPopup::*redraw)(bool)) {
  SoundSetting* saved = Saved();
  assert(saved && "the switches need the saved state");
  if (!saved) return;
  // A reference into the saved record, so the flip below changes the saved state itself.
  bool& muted = saved->*channel;
  muted = !muted;
  if (source) source->mute = muted;
  if (setting) (setting->*redraw)(muted);
}
