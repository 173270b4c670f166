// The sound card: plays what an AudioMixer mixes from the scene's sources. Without an audio device (or
// with SDL's dummy driver) the game runs silent; that is not an error.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/AudioMixer.h"

class Scene;

class AudioDevice {
 public:
  // nullptr when no device could be opened (said once, as information).
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Takes the scene's voices as this frame left them.
  void Sync(const Scene& scene);
  // Stops or restarts the sound (the window was minimised or restored).
  void SetPaused(bool paused);

 private:
  AudioDevice(uint32_t device, int rate) : device(device), mixer(rate) {}
  static void Fill(void* self, uint8_t* stream, int bytes);

  uint32_t device;
  AudioMixer mixer;
};
