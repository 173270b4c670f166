// A label that shows one side of the wallet (the cash as money text, or the diamonds as a plain
// number): it listens to the hub's wallet events, so whichever panel holds it, no other component
// writes its text.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "game/core/Subscribers.h"

class GameManager;
class Text;

class WalletLabel : public Component {
 public:
  enum class Shows { Cash, Diamond };

  // `label` is the text this shows into; the hub and the label must outlive the component.
  WalletLabel(GameManager& hub, Text& label, Shows shows) : hub(hub), label(label), shows(shows) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  GameManager& hub;
  Text& label;
  Shows shows;
  Subscribers<double>::Id subscription = 0;
};
