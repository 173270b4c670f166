// Named sound effects. For now it only remembers the last effect asked for; the clips, the audio
// players and the mute switches come with the audio work.
#pragma once

#include <string>
#include <string_view>

#include "game/data/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
 public:
  std::string lastPlayed;  // the name of the last effect asked for

  void Play(std::string_view name) { lastPlayed.assign(name); }
};
