// One manager in the manager panel's lists: portrait, grade, skill, effect and duration, and the
// buttons of a working manager (unassign, activate) or of an idle one (assign, sell).
#pragma once

#include "engine/Component.h"

class GameObject;
class Image;
class ManagerPopup;
class Text;
struct ManagerProfile;

class ManagerItem : public Component {
 public:
  // Scene (the item template).
  GameObject* assignedLayout = nullptr;  // the buttons of a working manager
  GameObject* unassignLayout = nullptr;  // the buttons of an idle manager
  Image* skillImage = nullptr;
  Image* avatarImage = nullptr;
  Text* durationText = nullptr;
  Text* effectiveText = nullptr;
  Text* experienceText = nullptr;

  ManagerProfile* profile = nullptr;  // the manager shown
  ManagerPopup* managerPopup = nullptr;  // the panel that listed it

  void Initialize(ManagerProfile& shown, ManagerPopup& panel);
  void Assign();
  void Unassign();
  void Sell();
  // Starts the skill of an assigned, ready manager from its station's slot.
  void Activate();
};
