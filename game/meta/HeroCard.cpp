// A hero card's buttons, forwarded to the hero collection.
#include "game/meta/HeroCard.h"

#include "engine/ui/Button.h"
#include "game/meta/HeroCardManager.h"

// Binds three buttons to the card's own methods, which pass on the name and id that
// HeroCardManager writes into the card. These are read at the press, not at binding. Without a
// manager a press does nothing.
void HeroCard::Start() {
  btnSelect->AddListener([this] { SelectCard(); });
  btnUnselect->AddListener([this] { UnselectCard(); });
  btnCardPress->AddListener([this] { CardPress(); });
}

void HeroCard::SelectCard() {
  if (HeroCardManager::Instance) HeroCardManager::Instance->SelectCard(cardName, cardId);
}

void HeroCard::UnselectCard() {
  if (HeroCardManager::Instance) HeroCardManager::Instance->UnSelectCard(cardName);
}

void HeroCard::CardPress() {
  if (HeroCardManager::Instance) HeroCardManager::Instance->SetActivePlayer(cardId);
}

void HeroCard::UnlockCard() {
  if (HeroCardManager::Instance) HeroCardManager::Instance->UnlockCard(cardName);
}
