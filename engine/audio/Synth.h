// Sound effects made in code: tones, frequency sweeps and noise bursts mixed into one clip, so the
// game ships no sound files. The same notes always give the same samples (the noise comes from a
// generator seeded by the clip's name, not from the game's random source).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Synth {

enum class Wave { Sine, Triangle, Square, Noise };

// One sound inside a clip. A tone sweeps its pitch from startHz to endHz (equal steps per octave);
// noise is low-passed, with the cut-off swept the same way. The loudness rises over `attack` and
// falls away to silence at the end.
struct Note {
  Wave wave = Wave::Sine;
  float at = 0.0f;       // seconds from the start of the clip, not negative
  float seconds = 0.1f;  // how long it sounds, not negative
  float startHz = 440.0f;
  float endHz = 440.0f;
  float gain = 0.5f;     // peak loudness, 1 = full scale
  float attack = 0.005f; // seconds
};

inline constexpr int sampleRate = 22050;

// Mixes the notes into samples as long as the latest note's end; the mix is clipped to full scale.
// `name` seeds the noise.
std::vector<int16_t> Samples(const std::string& name, std::span<const Note> notes);
// A clip of those samples, made now.
ClipHandle Build(std::string name, std::span<const Note> notes);
// A clip of those samples, made when they are first asked for.
ClipHandle BuildOnFirstUse(std::string name, std::vector<Note> notes);

}  // namespace Synth
