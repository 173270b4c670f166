// Opening SDL's audio device and feeding it from the mixer.
#include "frontend/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/audio/Synth.h"

namespace {
void IgnoreAlsaLine(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines to standard error when it finds no card ("Unknown PCM default"), which
// read as errors. SDL loads the library at run time; loading the same one first and giving it a
// handler that drops them leaves the game's single line about the sound. It stays loaded for SDL.
void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaLine);
}

void SayNoSound() { Log::Info(std::string("no sound device was found; the game runs without sound (") + SDL_GetError() + ")"); }
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SayNoSound();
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
    SayNoSound();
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
