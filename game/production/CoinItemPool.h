// A burst of coins from one place on screen to the wallet: each coin pays its share of the payout
// when it arrives. The shares add up to the payout rounded to a whole number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/core/Subscribers.h"

class DataManager;
class GameObject;

class CoinItemPool : public Component {
 public:
  // Scene.
  int32_t itemCount = 0;        // coins per payout
  float randomRadius = 0.0f;    // half the side of the square the coins first scatter to
  float spawnDeltaTime = 0.0f;  // seconds between two coins
  GameObject* coinParent = nullptr;
  std::string coinTemplate;
  WaitForSeconds waitForSeconds;  // spawnDeltaTime, made at start

  // Sends `cash` (rounded to a whole number) to the wallet as coins flying to `target`. A pool that
  // is not on screen launches no coins: it pays the whole payout at once.
  void Pool(GameObject& target, double cash);
  // Pays at once what this pool still owes: the coins in flight and those not yet launched.
  // Run by the save owner before the state is saved, so no earned cash is lost to a pause or a quit.
  void Settle();

 protected:
  // Subscribes Settle to the scene's save owner, when there is one.
  void Start() override;
  void OnDestroy() override;

 private:
  // What each coin of a payout carries, in launch order.
  std::vector<double> Shares(double payout) const;
  Routine Spawn(GameObject& target, double payout);
  double unlaunched = 0;  // of the running payouts, what no coin carries yet
  DataManager* saveOwner = nullptr;
  Subscribers<>::Id settleBeforeSave = 0;
};
