// Button clicks: the listeners run on a copy, so a listener may change the list.
#include "engine/ui/Button.h"

#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  const auto current = listeners;
  for (const auto& listener : current) {
    try {
      listener();
    } catch (const std::exception& error) {
      Log::Error("'" + gameObject().name + "' click threw: " + error.what());
    } catch (...) {
      Log::Error("'" + gameObject().name + "' click threw");
    }
  }
  return true;
}
