// What the elevator can do at its level: load per trip, loading rate, cabin speed and throughput.
#pragma once

struct ElevatorProperties {
  double load = 0;            // value carried per trip
  double loadingSpeed = 0;    // value loaded or unloaded per second
  double transportation = 0;  // value per second moved (one loading period plus the ride down and up)
  float movementSpeed = 0;    // cabin speed, distance units per second
};
