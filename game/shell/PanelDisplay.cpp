// The popup sound and the panel's activity; see PanelDisplay.h.
#include "game/shell/PanelDisplay.h"

#include "engine/GameObject.h"
#include "game/shell/SoundManager.h"

bool ShowPanel(GameObject* panel, bool shown) {
  if (!panel) return false;
  if (shown) SoundManager::Instance().Play("Popup");
  panel->SetActive(shown);
  return true;
}
