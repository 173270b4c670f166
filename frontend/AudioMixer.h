// Mixes what the scene's audio sources sound into one mono stream: each source's clip (looping when
// the source loops) and its one-shots, at the source's volume, silent at once while it is muted.
// Sync runs on the frame loop; Mix runs wherever the device asks for samples; the caller keeps the two
// apart (the SDL device lock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioSource;
class Scene;

class AudioMixer {
 public:
  explicit AudioMixer(int deviceRate) : deviceRate(deviceRate) {}

  // Reads every active, enabled source in `scene`: one-shots it started since the last call begin (as
  // far in as the source's clock has moved since they started), its clip follows isPlaying(), and
  // volume and mute apply to what is already sounding. Sources gone from the scene fall silent.
  void Sync(const Scene& scene);
  // Stops everything (the scene was unloaded).
  void Clear() { sources.clear(); }
  // Adds the next `count` samples into `out` (mono, -1..1, clipped).
  void Mix(float* out, size_t count);

  size_t voiceCount() const;

  struct Voice {
    ClipHandle clip;
    double position = 0.0;  // in clip samples
    float volumeScale = 1.0f;
    bool loop = false;
  };

 private:
  struct SourceVoices {
    uint64_t lastSerial = 0;
    float gain = 1.0f;  // volume, or 0 when muted
    bool seen = false;
    std::vector<Voice> oneShots;
    std::vector<Voice> clip;  // zero or one
    // What the source played at the last look: its clip starts over when it starts playing again.
    const AudioClip* playedClip = nullptr;
  };
  void SyncSource(const AudioSource& source, SourceVoices& state);

  int deviceRate;
  std::unordered_map<const AudioSource*, SourceVoices> sources;  // keys are never dereferenced
};
