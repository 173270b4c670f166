// An audio player on an object: one clip it plays (looping or not) and any number of one-shot
// effects overlapping it. It only keeps what is sounding; the front end mixes that into the device,
// applying `volume` and `mute`. A muted source goes on playing, silently, so unmuting mid-clip
// brings the rest of it back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

class AudioSource : public Component {
 public:
  // A one-shot effect that is still sounding.
  struct Voice {
    ClipHandle clip;
    float volumeScale = 1.0f;
    double startedAt = 0.0;  // on playTime()
    // 1 for the first one-shot of this source, then one more for each: a front end that remembers
    // the highest serial it has started knows which voices are new since its last look.
    uint64_t serial = 0;
  };

  ClipHandle clip;  // what Play() plays
  float volume = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // Play() when the component starts

  void Play();  // starts `clip` from the beginning (nothing without a clip)
  void Stop();
  bool isPlaying() const { return playing; }

  // Starts `effect` at `volume` × volumeScale over whatever is sounding; nothing without a clip.
  void PlayOneShot(ClipHandle effect, float volumeScale = 1.0f);
  const std::vector<Voice>& voices() const { return sounding; }

  // Seconds this source has been running (real frame time, unaffected by the time scale).
  double playTime() const { return clock; }

 protected:
  void Start() override;
  // Moves playTime on and lets go of what has ended.
  void Update() override;

 private:
  std::vector<Voice> sounding;
  uint64_t lastSerial = 0;
  double clock = 0.0;
  double clipStart = 0.0;
  bool playing = false;
};
