// The save's news, taken from the program and the save owner and put in the notice.
#include "game/shell/SaveNotices.h"

#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/shell/Notification.h"
#include "game/shell/SoundManager.h"

// Gathers the start's notices into one text, since a second Warning would replace the first, then
// passes later save problems to Tell. The subscription made here is undone in OnDestroy.
void SaveNotices::Start() {
  DataManager* data = DataManager::Find();
  std::string text = startNotice;
  // The line break is added only between two notices.
  if (data && !data->loadNotice.empty()) text.append(text.empty() ? "" : "\n").append(data->loadNotice);
  if (!text.empty()) Tell(text);
  if (!data) return;
  subscription = data->saveProblem.Subscribe([](const std::string& problem) { Tell(problem); });
  subscribed = true;
}

void SaveNotices::OnDestroy() {
  if (!subscribed) return;
  // The owner is looked up again because it may already be gone.
  if (DataManager* data = DataManager::Find()) data->saveProblem.Unsubscribe(subscription);
  subscribed = false;
}

void SaveNotices::Tell(const std::string& text) {
  Logs::ShowGameError("told the player: " + text);  // a warning about the save: shown on the terminal too
  if (!Notification::instance) return;
  if (SoundManager* sound = SoundManager::Find()) sound->Play("Notification");
  Notification::instance->Warning(text);
}
