// One row of the inbox panel: the entry's title and picture, its reward items in the prepared slots
// (a picture and an amount each), and the collect button.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class Button;
class GameObject;
class Image;
class Text;
struct IBReward;

class InboxRewardCollector : public Component {
 public:
  // Parts of the template.
  Button* btnCollect = nullptr;
  Text* txtTitle = nullptr;
  Image* rewardImg = nullptr;
  GameObject* rewardParent = nullptr;  // item slots, each a picture (first child) and a label (second), hidden

  uint64_t serial = 0;  // the entry this row shows

  // Shows `entry`: as many items as there are slots (every item is paid all the same).
  void Show(const IBReward& entry);
  void CollectRewardBtnPress();

 protected:
  void Start() override;
};
