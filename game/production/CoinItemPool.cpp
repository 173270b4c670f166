// Launching a payout's coins one by one, and paying what is still owed before a save.
#include "game/production/CoinItemPool.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/data/Constant.h"
#include "game/data/DataManager.h"
#include "game/production/CoinItem.h"
#include "game/production/GameManager.h"
#include "game/production/ObjectPool.h"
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
  // Counted before the start, because the routine launches its first coin inside StartCoroutine.
  unlaunched += payout;
  StartCoroutine(Spawn(target, payout));
}

// Every coin but the last carries the rounded equal share, the last the rest, so the coins add up
// to the payout exactly. A share that would overdraw a small payout is cut to what is left.
Routine CoinItemPool::Spawn(GameObject& target, double payout) {
  const double share = Number::RoundHalfEven(payout / itemCount);
  double rest = payout;
  for (int32_t count = itemCount; count > 0; --count) {
    const Vector3 origin = gameObject().position();
    const float x = RandomBetween(origin.x - randomRadius, origin.x + randomRadius);
    const float y = RandomBetween(origin.y - randomRadius, origin.y + randomRadius);
    GameObject& coin = ObjectPool::Spawn(coinTemplate, origin);
    coin.SetParent(coinParent, true);
    coin.localScale = {1.0f, 1.0f, 1.0f};
    const double carried = count == 1 ? rest : std::min(share, rest);
    rest -= carried;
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
