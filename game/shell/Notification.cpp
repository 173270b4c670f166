// The notice and confirm dialogs.
#include "game/shell/Notification.h"

#include <cassert>
#include <utility>

#include "game/core/InstanceSlot.h"
#include "game/data/GameUtilities.h"
#include "game/shell/SoundManager.h"

Notification::~Notification() { ForgetInstance(instance, *this); }

void Notification::Awake() { RegisterInstance(instance, *this); }

void Notification::Warning(std::string_view text) {
  warningPopup->SetActive(false);
  GameUtilities::String::ToText(*warning, text);
  warningPopup->SetActive(true);
}

void Notification::Confirm(std::function<void()> action, std::string_view text) {
  assert(action && "a confirmation needs an action");
  done = std::move(action);
  GameUtilities::String::ToText(*confirm, text);
  SoundManager::Instance().Play("Popup");
  confirmPopup->SetActive(true);
}

void Notification::Apply() {
  // Runs a copy: an action that calls Confirm or Cancel overwrites `done`, which would destroy the
  // function while it is still running.
  if (const std::function<void()> action = done) action();
  Cancel();
}

void Notification::Cancel() {
  done = nullptr;
  confirmPopup->SetActive(false);
}
