// What the tower earns now: the cash the counter took in over the last seconds of play, per second,
// boosts included (a running x2 doubles it). The top bar shows it beside the idle rate that offline
// pay uses, which stays 0 until the elevator and the restaurant are managed. It is a measure of play, not a rule of the economy: nothing
// pays from it and it is not saved, so a new start measures afresh.
#pragma once

#include <deque>

#include "engine/Component.h"

class Text;

class IncomeMeter : public Component {
 public:
  // Seconds of deliveries the rate is taken over; until that much time has passed since the first
  // delivery, over the time since then, but never less than `shortestSpan`, so the first delivery
  // alone does not read as a huge rate.
  static constexpr double window = 30.0;
  static constexpr double shortestSpan = 5.0;
  static constexpr double showEvery = 0.5;  // seconds between two refreshes of the label

  Text* label = nullptr;  // scene: "Now " + the rate, refreshed every showEvery seconds

  // A delivery of `cash` (after boosts) at the counter.
  void Delivered(double cash);
  // Cash per second over the window ending now; 0 before the first delivery.
  double Rate() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Delivery {
    double time;
    double cash;
  };
  void Show();

  std::deque<Delivery> deliveries;  // inside the window, oldest first
  double firstDelivery = -1;        // game time of the first delivery; negative before it
  double nextShow = 0;
};
