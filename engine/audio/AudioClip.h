// A named piece of sound as mono 16-bit PCM samples. Clips are made once and shared read-only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
  std::string name;  // the key callers play it by
  int sampleRate = 22050;
  std::vector<int16_t> samples;

  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using ClipHandle = std::shared_ptr<const AudioClip>;
