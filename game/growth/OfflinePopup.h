// The "while you were away" panel: what the restaurant earned while the game was closed or in the
// background, collected plain or doubled by a rewarded video, paid through the coin effect, with a
// few recap lines under the two amounts.
//
// The boosts take the time away off first, then the amount is computed from the boosts still running:
// a boost that ran out while away multiplies nothing of that absence (it may have ended a minute in),
// so the amount never pays a factor for time it did not run. The same order holds at start and at
// every resume, because Show asks the boost queue to take the absence off before it reads the boosts.
//
// The amount waiting to be collected is saved (`Restaurant.offlineCashGain`): a later absence adds to
// it, a restart shows it again, and collecting zeroes it before a coin flies, so it is paid once.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"

class BoostManager;
class CoinItemPool;
class GameObject;
class Text;
struct Configuration;
struct Restaurant;

class OfflinePopup : public Component {
 public:
  // Scene.
  Text* offlineCash = nullptr;   // the plain amount
  Text* rewardedCash = nullptr;  // the doubled amount
  GameObject* popup = nullptr;
  const Configuration* config = nullptr;
  CoinItemPool* coinItemPool = nullptr;
  GameObject* targetCoinLabel = nullptr;  // where the coins fly: the wallet's cash label
  BoostManager* boostManager = nullptr;
  // The recap, under the amounts; a line with nothing to say is hidden.
  Text* awayLine = nullptr;     // "Away 9h 12m, paid for 2h"
  Text* rateLine = nullptr;     // the idle rate counted
  Text* factorsLine = nullptr;  // the factors that applied
  Text* ranOutLine = nullptr;   // the boosts that ran out while away
  Text* earlierLine = nullptr;  // what was still waiting from an earlier absence

  // Adds what the latest absence earned (once per absence) and opens the panel if anything waits.
  void Show();
  // The panel's video button, and its reward: twice the amount, if it is still waiting.
  void DoubleReward();
  void GetRWDoubleCoin();
  // Pays what waits × factor through the coin effect and closes the panel.
  void Close(int32_t factor);

  double offlineCashGain() const;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Recap(double earlier, int32_t away, int32_t counted, double rate, int64_t items, bool ad);

  Restaurant* restaurant = nullptr;
  int64_t countedAbsence = 0;  // the number of the last absence added
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
