// One coin of a payout: flies along its path to the wallet label and pays its share on arrival.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

class CoinItem : public Component {
 public:
  double cash = 0;  // the share this coin carries
  int32_t nodeIndex = 0;
  bool movement = false;
  std::vector<Vector3> path;
  float movementSpeed = 0.0f;  // scene

  void Init(std::vector<Vector3> coinPath, double share);
  // Pays the carried share now, wherever the coin is, and gives the coin back. Nothing for a coin
  // that is not flying.
  void Arrive();

 protected:
  void Update() override;
  void OnDisable() override;
};
