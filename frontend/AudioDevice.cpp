// Opening SDL's audio device and feeding it from the mixer.
#include "frontend/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/audio/Synth.h"

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = Synth::sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 23 ms: a tap's sound follows the tap closely
  wanted.callback = &AudioDevice::Fill;
  // The device object does not exist yet; the callback is installed paused and pointed at it below.
  std::unique_ptr<AudioDevice> opened(new AudioDevice(0, wanted.freq));
  wanted.userdata = opened.get();
  SDL_AudioSpec got{};
  opened->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (opened->device == 0) {
    Log::Info(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(opened->device, 0);
  return opened;
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Sync(const Scene& scene) {
  SDL_LockAudioDevice(device);
  mixer.Sync(scene);
  SDL_UnlockAudioDevice(device);
}

void AudioDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

void AudioDevice::Fill(void* self, uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  const size_t count = static_cast<size_t>(bytes) / sizeof(float);
  std::fill(out, out + count, 0.0f);
  static_cast<AudioDevice*>(self)->mixer.Mix(out, count);
}
