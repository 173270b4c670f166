// Mixing of synthesised notes into 16-bit samples.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace {
// A small deterministic noise generator (xorshift32), values in -1..1.
class Noise {
 public:
  // Xorshift never leaves state 0, so a zero seed is replaced; otherwise Next would return -1
  // every time.
  explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state;
};

float Oscillator(Synth::Wave wave, double phase) {  // phase in cycles, 0..1
  switch (wave) {
    case Synth::Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Synth::Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Synth::Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Synth::Wave::Noise: break;
  }
  return 0.0f;
}

// A time as a whole number of samples. A negative or non-finite time counts as none, so a note
// that breaks the preconditions still stays inside its clip in a build without assertions.
size_t SampleCount(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f ? static_cast<size_t>(std::lround(seconds * Synth::sampleRate)) : 0;
}

void Mix(const Synth::Note& note, Noise& noise, std::vector<float>& mix) {
  const size_t first = SampleCount(note.at);
  const size_t count = SampleCount(note.seconds);
  double phase = 0.0;
  float lowPassed = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / Synth::sampleRate;
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    // A geometric sweep, so both frequencies must be above 0. From 440 to 880 Hz the halfway pitch
    // is about 622 Hz, not 660.
    const double hz = note.startHz * std::pow(note.endHz / note.startHz, progress);
    const double rise = note.attack > 0.0f ? std::min(1.0, t / note.attack) : 1.0;
    // The fall is 1 at the start and 0.25 halfway. It already drops during the attack, so a note
    // with one peaks a little below its gain.
    const double fall = (1.0 - progress) * (1.0 - progress);
    float value;
    if (note.wave == Synth::Wave::Noise) {
      // One-pole low-pass with its cut-off at hz.
      const float k = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / Synth::sampleRate));
      lowPassed += k * (noise.Next() - lowPassed);
      value = lowPassed;
    } else {
      value = Oscillator(note.wave, phase);
      // The phase is accumulated rather than computed from t * hz, which keeps the wave continuous
      // while hz changes. The wrap holds it in the 0..1 that Oscillator expects.
      phase = std::fmod(phase + hz / Synth::sampleRate, 1.0);
    }
    mix[first + i] += static_cast<float>(note.gain * rise * fall) * value;
  }
}
}  // namespace

namespace Synth {

std::vector<int16_t> Samples(const std::string& name, std::span<const Note> notes) {
  size_t length = 0;
  for (const Note& note : notes) {
    assert(std::isfinite(note.at) && note.at >= 0.0f && "a note starts inside its clip");
    assert(std::isfinite(note.seconds) && note.seconds >= 0.0f && "a note's length is not negative");
    // Rounds start and length separately, exactly as Mix does, so first + i stays inside the
    // buffer. A note at 0.1 s lasting 0.2 s needs 2205 + 4410 = 6615 samples.
    length = std::max(length, SampleCount(note.at) + SampleCount(note.seconds));
  }
  std::vector<float> mix(length, 0.0f);
  // One generator serves all the notes in turn, so reordering the noise notes changes their
  // samples.
  Noise noise(static_cast<uint32_t>(std::hash<std::string>{}(name)));
  for (const Note& note : notes) Mix(note, noise, mix);

  std::vector<int16_t> samples;
  samples.reserve(length);
  // Overlapping notes can sum past full scale. Clamping first keeps the cast in range: 1.5 becomes
  // 32767 and -1.5 becomes -32767.
  for (const float value : mix)
    samples.push_back(static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
  return samples;
}

ClipHandle Build(std::string name, std::span<const Note> notes) {
  // Made before the call below, because name is moved from there and the order of evaluating
  // arguments is not fixed.
  std::vector<int16_t> samples = Samples(name, notes);
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

ClipHandle BuildOnFirstUse(std::string name, std::vector<Note> notes) {
  // The recipe owns its name and notes, since it may run long after this call returns.
  return std::make_shared<const AudioClip>(name, sampleRate, AudioClip::Recipe([name, notes = std::move(notes)] {
                                             return Samples(name, notes);
                                           }));
}

}  // namespace Synth
