// A named piece of sound as mono 16-bit PCM samples. Clips are shared read-only. A clip given a recipe
// makes its samples the first time they are asked for, so a sound that never plays costs nothing; ask
// on the frame loop (the front end does, before its device thread reads them).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct AudioClip {
  using Recipe = std::function<std::vector<int16_t>()>;

  std::string name;  // the key callers play it by
  int sampleRate = 22050;

  AudioClip() = default;
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
      : name(std::move(name)), sampleRate(sampleRate), made(std::move(samples)) {}
  AudioClip(std::string name, int sampleRate, Recipe recipe)
      : name(std::move(name)), sampleRate(sampleRate), recipe(std::move(recipe)) {}

  // The samples, made by the recipe at the first call.
  const std::vector<int16_t>& samples() const {
    if (recipe) made = std::exchange(recipe, nullptr)();
    return made;
  }
  // Replaces the samples (and any recipe not yet used).
  void SetSamples(std::vector<int16_t> samples) {
    recipe = nullptr;
    made = std::move(samples);
  }
  double length() const { return sampleRate > 0 ? static_cast<double>(samples().size()) / sampleRate : 0.0; }

 private:
  mutable Recipe recipe;
  mutable std::vector<int16_t> made;
};

using ClipHandle = std::shared_ptr<const AudioClip>;
