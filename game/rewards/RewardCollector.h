// One slot of a reward ladder: its title, picture and amount, the claim button, the claimed mark,
// the veil over a claimed slot and the background that marks a reachable slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/data/RewardTables.h"

class Button;
class GameObject;
class Image;
class Text;

class RewardCollector : public Component {
 public:
  enum class Collector : int32_t { Daily = 0, PlayTime = 1 };

  // Parts of the template.
  Image* rc = nullptr;  // background
  Text* txtLable = nullptr;
  Text* txtAmount = nullptr;
  Image* imgReward = nullptr;
  Button* btnCollect = nullptr;
  GameObject* collected = nullptr;
  GameObject* fade = nullptr;
  std::array<std::string, 2> active;  // backgrounds: out of reach, reachable

  // Set when the slot is built.
  int rewardId = 0;
  RewardData reward;
  Collector collector = Collector::Daily;

  std::vector<RewardData> rewards;  // what the slot's inbox entry gives, made at claim time
  RewardData rw;

  // The slot's title, picture and amount.
  void Set(std::string_view title, const RewardData& given);
  // "+" and what the reward would pay now (cash grows with the idle rate); none for a chest or a
  // hero card.
  void ShowAmount();
  // Out of reach: button and mark hidden, no veil, the first background.
  void ShowLocked();
  // Reached and not claimed: the button, the reachable background.
  void ShowReachable();
  // Claimed: the mark and the veil, the reachable background.
  void ShowClaimed();

  // The claim button: marks the slot claimed and posts its inbox entry, saved at once. A slot that
  // is claimed already, or out of reach, claims nothing.
  void CollectReward();

  // "Daily" or "PlayTime": the source an inbox title names.
  static const char* NameOf(Collector collector);

 protected:
  void Start() override;

 private:
  bool claimable = false;
};
