// A wallet label's subscription to the hub.
#include "game/production/WalletLabel.h"

#include "engine/Number.h"
#include "game/data/GameUtilities.h"
#include "game/production/GameManager.h"

// Listens to one of the hub's two events, chosen by `shows`, and OnDestroy makes the same choice
// because the id came from that event. The callbacks capture this component, so they must not stay
// subscribed after it is destroyed.
void WalletLabel::Awake() {
  if (shows == Shows::Cash)
    subscription = hub.onCashChange.Subscribe(
        [this](double cash) { GameUtilities::String::ToText(label, GameUtilities::Currencies::Convert(cash)); });
  else
    subscription = hub.onDiamondChange.Subscribe(
        [this](int32_t diamond) { GameUtilities::String::ToText(label, Number::ToText(diamond)); });
}

void WalletLabel::OnDestroy() {
  // Only addresses are compared, so a hub that is already gone is not touched.
  if (GameManager::Find() != &hub) return;  // the hub went first
  if (shows == Shows::Cash)
    hub.onCashChange.Unsubscribe(subscription);
  else
    hub.onDiamondChange.Unsubscribe(subscription);
}
