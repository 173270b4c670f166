// Opening the elevator's upgrade panel.
#include "game/upgrades/ElevatorPopup.h"

#include "engine/GameObject.h"

void ElevatorPopup::Show() { popup->SetActive(true); }
