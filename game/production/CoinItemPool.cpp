// Launching a payout's coins one by one, and paying what is still owed before a save.
#include "game/production/CoinItemPool.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/data/Constant.h"
#include "game/data/DataManager.h"
#include "game/production/CoinItem.h"
#include "game/production/GameManager.h"
#include "game/production/ObjectPool.h"
#include "game/shell/PlayerSettings.h"
#include "game/shell/SoundManager.h"

namespace {
// A uniform float in [low, high], from the shared source's integers.
float RandomBetween(float low, float high) {
  constexpr int32_t steps = 1 << 24;
  const float unit = static_cast<float>(Random::Shared().Range(0, steps + 1)) / static_cast<float>(steps);
  return low + (high - low) * unit;
}
}  // namespace

void CoinItemPool::Start() {
  waitForSeconds = WaitForSeconds{spawnDeltaTime};
  saveOwner = DataManager::Find();
  if (saveOwner) settleBeforeSave = saveOwner->beforeSave.Subscribe([this] { Settle(); });
}

// The save owner is torn down with the scene after every OnDestroy, so it is still there.
void CoinItemPool::OnDestroy() {
  if (saveOwner) saveOwner->beforeSave.Unsubscribe(settleBeforeSave);
}

void CoinItemPool::Pool(GameObject& target, double cash) {
  assert(itemCount > 0 && "a coin pool needs at least one coin per payout");
  SoundManager::Instance().Play(Constant::collect);
  double payout = Number::RoundHalfEven(cash);
  if (!(payout > 0)) payout = 0;  // rewards only; nothing negative or undefined is paid as coins
  // No routine runs on an object that is not on screen: no coin could fly, so the wallet is paid now.
  if (!gameObject().activeInHierarchy()) {
    GameManager::Instance().SetCash(payout);
    return;
  }
  // With reduced motion no coin flies, but the wallet takes the very shares the coins would bring,
  // one by one, so every share meets the hero's bonus as it would on arrival.
  if (PlayerSettings::ReducedMotion()) {
    for (const double share : Shares(payout)) GameManager::Instance().SetCash(share);
    return;
  }
  // Counted before the start, because the routine launches its first coin inside StartCoroutine.
  unlaunched += payout;
  StartCoroutine(Spawn(target, payout));
}

// Every coin but the last carries the rounded equal share, the last the rest, so the coins add up
// to the payout exactly. A share that would overdraw a small payout is cut to what is left.
std::vector<double> CoinItemPool::Shares(double payout) const {
  const double share = Number::RoundHalfEven(payout / itemCount);
  std::vector<double> shares;
  double rest = payout;
  for (int32_t count = itemCount; count > 0; --count) {
    shares.push_back(count == 1 ? rest : std::min(share, rest));
    rest -= shares.back();
  }
  return shares;
}

Routine CoinItemPool::Spawn(GameObject& target, double payout) {
  for (const double carried : Shares(payout)) {
    const Vector3 origin = gameObject().position();
    const float x = RandomBetween(origin.x - randomRadius, origin.x + randomRadius);
    const float y = RandomBetween(origin.y - randomRadius, origin.y + randomRadius);
    GameObject& coin = ObjectPool::Spawn(coinTemplate, origin);
    coin.SetParent(coinParent, true);
    coin.localScale = {1.0f, 1.0f, 1.0f};
    unlaunched -= carried;
    coin.GetComponent<CoinItem>()->Init({{x, y, 0.0f}, target.position()}, carried);
    co_await waitForSeconds;
  }
}

void CoinItemPool::Settle() {
  if (coinParent)
    for (size_t i = 0; i < coinParent->childCount(); ++i)
      if (CoinItem* coin = coinParent->GetChild(i).GetComponent<CoinItem>()) coin->Arrive();
  if (unlaunched > 0) {
    const double owed = unlaunched;
    unlaunched = 0;
    StopAllCoroutines();
    GameManager::Instance().SetCash(owed);
  }
}
