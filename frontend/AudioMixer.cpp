// Following the scene's audio sources and mixing their voices.
#include "frontend/AudioMixer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

namespace {
// An inactive object ends the walk for its whole subtree, while a disabled source is passed over
// alone and its object's children are still visited.
void Collect(const GameObject& object, std::vector<const AudioSource*>& out) {
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; i < object.componentCount(); ++i)
    if (const auto* source = dynamic_cast<const AudioSource*>(&object.GetComponentAt(i)); source && source->enabled())
      out.push_back(source);
  for (size_t i = 0; i < object.childCount(); ++i) Collect(object.GetChild(i), out);
}

// Adds `voice` into `out` at `gain`; false once a one-shot has played to its end.
bool MixVoice(AudioMixer::Voice& voice, float gain, double step, float* out, size_t count) {
  const auto& samples = voice.clip->samples();
  const double length = static_cast<double>(samples.size());
  for (size_t i = 0; i < count; ++i) {
    // Tested before the read, so the index stays below the clip's length. A loop drops all its
    // whole lengths at once and keeps the fraction: position 250.5 in a clip of 100 samples
    // becomes 50.5. The clip must not be empty, which SyncSource sees to.
    if (voice.position >= length) {
      if (!voice.loop) return false;
      voice.position -= length * static_cast<int64_t>(voice.position / length);
    }
    out[i] += gain * static_cast<float>(samples[static_cast<size_t>(voice.position)]) / 32768.0f;
    voice.position += step;
  }
  return voice.loop || voice.position < length;
}
}  // namespace

void AudioMixer::Sync(const Scene& scene) {
  std::vector<const AudioSource*> live;
  for (size_t i = 0; i < scene.rootCount(); ++i) Collect(scene.GetRoot(i), live);
  // Entries are unmarked, SyncSource marks those of live sources (new ones are created on lookup),
  // and whatever stays unmarked is erased with its voices.
  for (auto& [key, state] : sources) state.seen = false;
  for (const AudioSource* source : live) SyncSource(*source, sources[source]);
  std::erase_if(sources, [](const auto& item) { return !item.second.seen; });
}

void AudioMixer::SyncSource(const AudioSource& source, SourceVoices& state) {
  state.seen = true;
  // Mix applies this gain to voices already sounding. A muted voice still advances, so unmuting
  // resumes where it would have been.
  state.gain = source.mute ? 0.0f : std::max(0.0f, source.volume);
  uint64_t newest = 0;
  for (const auto& voice : source.voices()) newest = std::max(newest, voice.serial);
  // A new source at a freed one's address starts its serials again.
  if (newest < state.lastSerial) state.lastSerial = 0;
  for (const auto& voice : source.voices()) {
    if (voice.serial <= state.lastSerial || !voice.clip || voice.clip->samples().empty()) continue;
    // A one-shot noticed 0.1 s late in a clip of 22050 samples a second begins at sample 2205. If
    // that is past the end, the first Mix drops it without a sound.
    const double late = std::max(0.0, source.playTime() - voice.startedAt);
    state.oneShots.push_back({voice.clip, late * voice.clip->sampleRate, voice.volumeScale, false});
  }
  state.lastSerial = std::max(state.lastSerial, newest);

  const AudioClip* playing = source.isPlaying() && source.clip && !source.clip->samples().empty() ? source.clip.get() : nullptr;
  if (!playing)
    state.clip.clear();
  else if (playing != state.playedClip)
    state.clip.assign(1, Voice{source.clip, 0.0, 1.0f, source.loop});
  else if (!state.clip.empty())
    state.clip.front().loop = source.loop;
  // Kept even after a clip that does not loop has run out and Mix has erased its voice; otherwise
  // the next Sync would start it again while the source still reports playing. Stopping sets it to
  // null, so playing the same clip again starts it over.
  state.playedClip = playing;
}

void AudioMixer::Mix(float* out, size_t count) {
  for (auto& entry : sources) {
    SourceVoices& state = entry.second;  // a lambda captures a variable, not a structured binding
    for (auto* list : {&state.clip, &state.oneShots})
      std::erase_if(*list, [&](Voice& voice) {
        // Clip samples per output sample: a 22050 Hz clip on a 44100 Hz device steps by 0.5, so
        // each clip sample is heard twice, without interpolation.
        const double step = static_cast<double>(voice.clip->sampleRate) / deviceRate;
        return !MixVoice(voice, state.gain * voice.volumeScale, step, out, count);
      });
  }
  // Clipped only after all voices are summed, so that opposite peaks can cancel first. Mix adds to
  // what `out` holds, so the caller must zero it beforehand.
  for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

size_t AudioMixer::voiceCount() const {
  size_t count = 0;
  for (const auto& [key, state] : sources) count += state.clip.size() + state.oneShots.size();
  return count;
}
