// What one kitchen floor can do at its level: workers, their speeds, loads and throughput.
#pragma once

#include <cstdint>

struct KitchenProperties {
  int32_t transporter = 0;         // number of kitchen workers on the floor
  float walkingSpeed = 0;          // distance units per second
  double workingSpeed = 0;         // value a worker cooks per second
  double totalExtraction = 0;      // value per second one worker moves to the shaft
  double transporterCapacity = 0;  // value of the dishes one worker carries per trip
};
