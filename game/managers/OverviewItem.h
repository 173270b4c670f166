// One station's row in the overview: its kind and level and, with a manager, the manager's
// portrait, grade, skill, effect, duration and the station's output per second. A row that is
// hidden (the panel closing) destroys itself.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "game/data/Database.h"

class GameObject;
class Image;
class Text;

class OverviewItem : public Component {
 public:
  ManagerProfile* profile = nullptr;  // the manager shown; the row's own empty one for an empty slot
  // Scene (the row template).
  Text* title = nullptr;
  Text* duration = nullptr;
  Text* effective = nullptr;
  Text* experience = nullptr;
  Text* performance = nullptr;
  Image* skillImage = nullptr;
  Image* avatarImage = nullptr;
  GameObject* assignLayout = nullptr;    // the look with a manager (with its activate button)
  GameObject* unassignLayout = nullptr;  // the look without

  // `shown` is none for a station without a manager.
  void Initialize(ManagerProfile* shown, Location location, double totalExtraction, int32_t level);
  // Starts the skill of the row's manager when it is assigned and ready.
  void ManagerActivate();

 protected:
  void OnDisable() override;

 private:
  ManagerProfile noManager;  // what an empty slot shows: not assigned
};
