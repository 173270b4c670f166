// The rating panel's buttons.
#include "game/shell/Rating.h"

#include "engine/GameObject.h"
#include "engine/WebOpener.h"
#include "game/core/Logs.h"
#include "game/shell/Tracking.h"

// Opens and closes the rating panel and reports to Tracking where an instance exists. Rate and
// Close hide it through Show(false), which reports nothing, then send their own action; Rate opens
// the page last.
void Rating::Show(bool value) {
  popup->SetActive(value);
  if (value && Tracking::instance) Tracking::instance->Rate_Show();
}

void Rating::Rate() {
  Show(false);
  if (Tracking::instance) Tracking::instance->Rate_Action("Rated");
  if (const WebOpenResult result = Web::Open(marketURL); !result.opened)
    Logs::ShowGameError("could not open the store page: " + result.error);
}

void Rating::Close() {
  Show(false);
  if (Tracking::instance) Tracking::instance->Rate_Action("Close");
}
