// Playing state of an audio source: the clip, the one-shots still sounding, the source's own clock.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"

void AudioSource::Play() {
  playing = clip != nullptr;
  clipStart = clock;
}

void AudioSource::Stop() { playing = false; }

void AudioSource::PlayOneShot(ClipHandle effect, float volumeScale) {
  if (!effect) return;
  sounding.push_back({std::move(effect), volumeScale, clock, ++lastSerial});
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  clock += Time::unscaledDeltaTime();
  std::erase_if(sounding, [this](const Voice& voice) { return clock - voice.startedAt >= voice.clip->length(); });
  if (playing && !loop && clip && clock - clipStart >= clip->length()) playing = false;
}
