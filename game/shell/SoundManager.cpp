// Playing named effects and applying the saved mute switches.
#include "game/shell/SoundManager.h"

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "game/data/DataManager.h"
#include "game/shell/SettingPopup.h"

SoundSetting& SoundManager::Setting() {
  if (!soundSetting) soundSetting = &DataManager::Instance().database->soundSetting;
  return *soundSetting;
}

void SoundManager::Start() {
  // A scene without saved state (a test of some other part) has no switches to apply.
  if (!soundSetting && !scene().FindObjectOfType<DataManager>()) return;
  const SoundSetting& saved = Setting();
  if (musicSource) musicSource->mute = saved.music;
  if (soundSource) soundSource->mute = saved.sound;
  if (setting) {
    setting->MusicChange(saved.music);
    setting->SoundChange(saved.sound);
  }
}

void SoundManager::Play(std::string_view name) {
  lastPlayed.assign(name);
  if (!soundSource) return;
  for (const Audio& entry : soundtrack) {
    if (entry.clip && entry.clip->name == name) {
      soundSource->PlayOneShot(entry.clip, entry.volume);
      return;
    }
  }
}

void SoundManager::MusicChange() {
  bool& muted = Setting().music;
  muted = !muted;
  if (musicSource) musicSource->mute = muted;
  if (setting) setting->MusicChange(muted);
}

void SoundManager::SoundChange() {
  bool& muted = Setting().sound;
  muted = !muted;
  if (soundSource) soundSource->mute = muted;
  if (setting) setting->SoundChange(muted);
}
