// A small dialog that explains one thing on the main screen (the stamina meter, the income rates):
// a title, a body read again every second while it is open, so a countdown or a rate in it stays
// right, and a close button.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class GameObject;
class Text;

class InfoPopup : public Component {
 public:
  static constexpr double readEvery = 1.0;  // seconds between two readings of the body

  // Scene.
  GameObject* popup = nullptr;  // the dialog's root, hidden while closed
  Text* title = nullptr;
  Text* body = nullptr;

  // Opens the dialog on `titleText` and what `bodyText` says now.
  void Show(std::string titleText, std::function<std::string()> bodyText);
  void Close();

 protected:
  void Update() override;

 private:
  void ReadBody();

  std::function<std::string()> bodyText;
  double nextRead = 0;
};
