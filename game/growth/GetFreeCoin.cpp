// The free-diamond offer: the time request, the day and cooldown rules, the claims and the countdown.
#include "game/growth/GetFreeCoin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/DateTimeText.h"
#include "engine/DecimalText.h"
#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Time.h"
#include "engine/TimeZone.h"
#include "engine/ui/Text.h"
#include "game/core/Logs.h"
#include "game/data/Configuration.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "game/production/GameManager.h"
#include "game/shell/AdsController.h"
#include "game/shell/Notification.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tracking.h"

namespace {

using namespace std::chrono;

// The network times taken as real: 2020-01-01 to 2100-01-01, UTC.
constexpr double earliestNetworkSeconds = 1577836800.0;
constexpr double latestNetworkSeconds = 4102444800.0;

microseconds FrameSpan(double seconds) { return microseconds{std::llround(seconds * 1e6)}; }

}  // namespace

std::optional<LocalTime> GetFreeCoin::ReadNetworkTime(std::string_view body, std::string& why) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!body.empty() && blank(body.front())) body.remove_prefix(1);
  while (!body.empty() && blank(body.back())) body.remove_suffix(1);
  const std::optional<double> read = DecimalText::Read(body, DecimalText::Form::FixedPoint);
  if (!read) {
    why = "the body \"" + std::string(body.substr(0, 40)) + "\" is not a decimal number of seconds";
    return std::nullopt;
  }
  const double seconds = *read;
  if (seconds < earliestNetworkSeconds || seconds > latestNetworkSeconds) {
    why = "the time " + std::string(body.substr(0, 40)) + " lies outside 2020 to 2100";
    return std::nullopt;
  }
  return TimeZone::ToLocal(UtcTime{FrameSpan(seconds)});
}

void GetFreeCoin::Start() {
  freeCoinData = &DataManager::Instance().database->freeCashData;
  FreeCashValidate();  // the badges show the saved offer from the first frame
}

void GetFreeCoin::Update() { frameSeconds += Time::unscaledDeltaTime(); }

void GetFreeCoin::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (cooldown) {
    StopCoroutine(cooldowing);
    cooldown = false;
  }
  // No frame time runs in the background, so the network clock would fall behind, and so would an
  // answer that arrives there: forget the one received and drop the one asked for.
  currentTime.reset();
  StopCoroutine(initializing);
}

void GetFreeCoin::Open() {
  popup->SetActive(true);
  StopCoroutine(initializing);
  initializing = StartCoroutine(Initialize());
}

void GetFreeCoin::Close() {
  StopCoroutine(initializing);  // the request goes with it
  popup->SetActive(false);
}

Routine GetFreeCoin::Initialize() {
  const HttpResult result = co_await Http::Get(config->freeCash.timeServer + timePath, http);
  std::string why;
  std::optional<LocalTime> received;
  if (!result.ok())
    why = std::string(HttpOutcomeName(result.outcome)) + (result.error.empty() ? "" : ": " + result.error);
  else if (result.status != 200)
    why = "status " + std::to_string(result.status) + " is not an answer";
  else
    received = ReadNetworkTime(result.body, why);
  if (!received) {
    Logs::ShowGameError("Free diamonds: no network time (" + why + "); the offer stays as saved");
    FreeCashValidate();
    co_return;
  }
  currentTime = *received;
  networkAt = frameSeconds;
  RestampOnNetwork(freeCoinData->lastTimeGetFree, freeStampAt);
  RestampOnNetwork(freeCoinData->lastTimeWatchAd, watchStampAt);
  NewDay(*received);
  CooldownOver(*received);
  // A countdown that runs counts on from what the device clock said; it starts again from what the
  // network clock leaves.
  if (cooldown) {
    StopCoroutine(cooldowing);
    cooldown = false;
  }
  FreeCashValidate();
}

std::optional<LocalTime> GetFreeCoin::NetworkNow() const {
  if (!currentTime) return std::nullopt;
  return *currentTime + FrameSpan(frameSeconds - networkAt);
}

std::string GetFreeCoin::Stamp(std::optional<double>& deviceStampAt) const {
  if (const auto now = NetworkNow()) {
    deviceStampAt.reset();
    return DateTimeText::FormatGeneral(*now);
  }
  deviceStampAt = frameSeconds;
  return DateTimeText::FormatGeneral(GameTime::Now());
}

void GetFreeCoin::RestampOnNetwork(std::string& stamp, std::optional<double>& deviceStampAt) const {
  if (!deviceStampAt) return;
  stamp = DateTimeText::FormatGeneral(*NetworkNow() - FrameSpan(frameSeconds - *deviceStampAt));
  deviceStampAt.reset();
}

void GetFreeCoin::NewDay(LocalTime now) {
  FreeCoinData& data = *freeCoinData;
  const auto last = DateTimeText::ParseGeneral(data.lastTimeGetFree);
  if (!last) {
    Logs::ShowGameError("Free diamonds: the saved lastTimeGetFree \"" + data.lastTimeGetFree +
                        "\" is not a time; the free claim is due once");
    data.free = true;
    data.lastTimeGetFree = DateTimeText::FormatGeneral(now);
    return;
  }
  if (floor<days>(now) > floor<days>(*last)) {
    data.free = true;
  } else if (*last > now) {
    // Stamped ahead of the network clock (by an earlier build on a device clock set ahead): held
    // there, it would keep the next claim away for as long.
    data.lastTimeGetFree = DateTimeText::FormatGeneral(now);
  }
}

bool GetFreeCoin::AllowanceUsed() const { return freeCoinData->watchAds >= config->freeCash.watchAdLimited; }

void GetFreeCoin::CooldownOver(LocalTime now) {
  if (!AllowanceUsed()) return;
  FreeCoinData& data = *freeCoinData;
  const auto last = DateTimeText::ParseGeneral(data.lastTimeWatchAd);
  if (!last) {
    Logs::ShowGameError("Free diamonds: the saved lastTimeWatchAd \"" + data.lastTimeWatchAd +
                        "\" is not a time; the cooldown counts as over once");
    data.lastTimeWatchAd = DateTimeText::FormatGeneral(now);
  } else if (*last > now) {
    data.lastTimeWatchAd = DateTimeText::FormatGeneral(now);  // as for the free claim: the full cooldown from now
    return;
  } else if (duration_cast<seconds>(now - *last).count() < config->freeCash.cooldownPerAds) {
    return;
  }
  data.watchAds = 0;
}

void GetFreeCoin::FreeCashValidate() {
  const bool free = freeCoinData->free;
  const bool used = AllowanceUsed();
  freeCashButton->SetActive(free);
  watchAdsButton->SetActive(!free);
  for (GameObject* badge : notification) badge->SetActive(free);
  watchAdsLabel->SetActive(!used);
  watchAdsRemaining->gameObject().SetActive(used);
  if (used && !cooldown) cooldowing = StartCoroutine(Cooldown());
}

void GetFreeCoin::Reward() {
  GameManager::Instance().SetDiamond(config->freeCash.diamondBonus);
  if (Notification::instance)
    Notification::instance->Warning(receivedText + std::to_string(config->freeCash.diamondBonus) + diamondText);
  SoundManager::Instance().Play("Rewarded");
}

void GetFreeCoin::GetFreeCash() {
  if (!freeCoinData->free) return;
  freeCoinData->free = false;
  freeCoinData->lastTimeGetFree = Stamp(freeStampAt);
  Reward();
  FreeCashValidate();
}

void GetFreeCoin::WatchAdsFreeCash() {
  AdsController* ads = AdsController::Instance;
  if (!ads || !ads->GetRewardAvailable()) {
    if (Notification::instance) Notification::instance->Warning("No available video at the moment.");
    SoundManager::Instance().Play("Notification");
    return;
  }
  // The controller keeps an action until the next one is registered and outlives this scene: this
  // one pays for one video only, and only while the offer is there.
  ads->GiveThisReward([this, alive = std::weak_ptr<const bool>(life), unpaid = std::make_shared<bool>(true)] {
    if (alive.lock() && std::exchange(*unpaid, false)) GetRWCoin();
  });
  ads->ShowRewardedVideoAd();
}

void GetFreeCoin::GetRWCoin() {
  if (AllowanceUsed()) return;
  FreeCoinData& data = *freeCoinData;
  data.watchAds = Number::AddSaturated(data.watchAds, 1);
  if (AllowanceUsed()) data.lastTimeWatchAd = Stamp(watchStampAt);  // the cooldown starts now
  Reward();
  FreeCashValidate();
  if (Tracking::instance) Tracking::instance->Ads_Impress("reward", "GetFreeDiamond");
}

int32_t GetFreeCoin::CooldownLeft() const {
  const auto last = DateTimeText::ParseGeneral(freeCoinData->lastTimeWatchAd);
  if (!last) return 0;  // unreadable: over at once, and rewritten when it ends
  const LocalTime now = NetworkNow().value_or(GameTime::Now());
  const int64_t elapsed = std::max<int64_t>(0, duration_cast<seconds>(now - *last).count());
  return static_cast<int32_t>(std::clamp<int64_t>(config->freeCash.cooldownPerAds - elapsed, 0, config->freeCash.cooldownPerAds));
}

Routine GetFreeCoin::Cooldown() {
  cooldown = true;
  for (int32_t left = CooldownLeft(); left >= 1; --left) {
    GameUtilities::String::ToText(*watchAdsRemaining, GameUtilities::DateTime::Convert(left));
    co_await WaitForSeconds{waitForSeconds};
  }
  cooldown = false;
  watchAdsLabel->SetActive(true);
  watchAdsRemaining->gameObject().SetActive(false);
  freeCoinData->watchAds = 0;
  if (!DateTimeText::ParseGeneral(freeCoinData->lastTimeWatchAd)) {
    Logs::ShowGameError("Free diamonds: the saved lastTimeWatchAd \"" + freeCoinData->lastTimeWatchAd +
                        "\" is not a time; the cooldown counted as over once");
    freeCoinData->lastTimeWatchAd = Stamp(watchStampAt);
  }
}
