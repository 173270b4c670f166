// The state of a skeletal figure: the named animation on each track and whether it loops, the
// playback speed and the skin. The front end draws it where its object stands (a figure turned
// around is an object mirrored by its scale); the game sets names and speeds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

class SkeletonAnimation : public Component {
 public:
  struct TrackEntry {
    std::string animation;
    bool loop = false;
  };

  float timeScale = 1.0f;  // playback speed of every track
  std::string skin;

  // Starts `animation` from its beginning on `track`, replacing what played there.
  void SetAnimation(size_t track, std::string_view animation, bool loop) {
    if (track >= tracks.size()) tracks.resize(track + 1);
    // In place: a figure that starts its clips over and over reuses the name's storage.
    tracks[track].animation.assign(animation);
    tracks[track].loop = loop;
  }
  // What plays on `track`; nullptr when nothing was ever started there.
  const TrackEntry* GetCurrent(size_t track) const {
    return track < tracks.size() && !tracks[track].animation.empty() ? &tracks[track] : nullptr;
  }

 private:
  std::vector<TrackEntry> tracks;
};
