// What the restaurant counter can do at its level: waiters, their loads, rates and walking speed.
#pragma once

#include <cstdint>

struct RestaurantProperties {
  int32_t waiter = 0;         // number of waiters
  double loadingSpeed = 0;    // value a waiter picks up or hands over per second
  double loadPerWaiter = 0;   // value one waiter carries per trip
  double transportation = 0;  // value per second one waiter moves (two loading periods plus the walk)
  float walkingSpeed = 0;     // distance units per second
};
