// The explaining dialog: opening, closing and keeping its body current.
#include "game/shell/InfoPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/data/GameUtilities.h"
#include "game/shell/SoundManager.h"

void InfoPopup::Show(std::string titleText, std::function<std::string()> text) {
  bodyText = std::move(text);
  GameUtilities::String::ToText(*title, titleText);
  ReadBody();
  // A call while the dialog is already open swaps its texts silently, without a second sound.
  if (!popup->activeSelf()) {
    SoundManager::Instance().Play("Popup");
    popup->SetActive(true);
  }
}

void InfoPopup::Close() {
  popup->SetActive(false);
  // Frees whatever the callback captured.
  bodyText = nullptr;
}

void InfoPopup::Update() {
  // The callback is tested first because ReadBody calls it unchecked.
  if (bodyText && popup->activeSelf() && Time::time() >= nextRead) ReadBody();
}

void InfoPopup::ReadBody() {
  GameUtilities::String::ToText(*body, bodyText());
  // Counted from now, so a late frame causes one reading, not a burst: read at 10.3, next due at
  // 11.3.
  nextRead = Time::time() + readEvery;
}
