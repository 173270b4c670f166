// The dialog that sells a manager: half the hiring price at once, or the full price after a
// rewarded video. It holds the two sale actions while open.
#pragma once

#include <functional>

#include "engine/Component.h"

class GameObject;
class Image;
class Text;
struct ManagerProfile;

class SellManagerPopup : public Component {
 public:
  std::function<void()> onSellHalf;
  std::function<void()> onSellFull;
  // Scene.
  Text* price = nullptr;  // the full hiring price
  Text* duration = nullptr;
  Text* effective = nullptr;
  Text* experience = nullptr;
  Image* skillIamge = nullptr;
  Image* avatarImage = nullptr;
  GameObject* popup = nullptr;

  void Show(const ManagerProfile& profile, std::function<void()> sellHalf, std::function<void()> sellFull);
  // false: half the price now; true: the full price once a rewarded video is watched (the dialog
  // stays open until then).
  void Sell(bool value);
  void GetRWSellManager();
  void Cancel();
};
