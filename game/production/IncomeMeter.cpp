// The rate of the recent deliveries and its label.
#include "game/production/IncomeMeter.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/data/GameUtilities.h"

// Keeps a queue of timed deliveries, sums those still inside the window and divides by the time
// they cover. The label is rewritten on each delivery and also on a timer, so the rate falls while
// nothing arrives.
void IncomeMeter::Start() { Show(); }

void IncomeMeter::Delivered(double cash) {
  if (cash <= 0) return;
  const double now = Time::time();
  if (firstDelivery < 0) firstDelivery = now;
  deliveries.push_back({now, cash});
  Show();
}

double IncomeMeter::Rate() const {
  if (firstDelivery < 0) return 0;
  const double now = Time::time();
  double sum = 0;
  for (const Delivery& delivery : deliveries)
    if (delivery.time > now - window) sum += delivery.cash;
  // One delivery of 60 reads as 60 / 5 = 12 per second at first; 20 seconds later it reads 60 / 20
  // = 3.
  return sum / std::clamp(now - firstDelivery, shortestSpan, window);
}

void IncomeMeter::Update() {
  if (Time::time() < nextShow) return;
  Show();
}

void IncomeMeter::Show() {
  const double now = Time::time();
  while (!deliveries.empty() && deliveries.front().time <= now - window) deliveries.pop_front();
  nextShow = now + showEvery;
  if (label) GameUtilities::String::ToText(*label, "Now " + GameUtilities::Currencies::Convert(Rate()) + "/s");
}
