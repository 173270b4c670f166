// The stamina meter: its store entries, the refill from game time, the spend and the reward.
#include "game/meta/StaminaSystem.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/DateTimeText.h"
#include "engine/GameClock.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Number.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceSlot.h"
#include "game/core/Logs.h"
#include "game/meta/CountdownDigits.h"
#include "game/meta/HeroCardManager.h"

namespace {
// Runs a stamina meter that refills with game time, including time spent away. Awake checks the
// settings, then loads and repairs the points and the due time of the next one. Update calls
// Refill only once `nextChange` is reached; Refill adds points, rewrites the countdown and sets
// the next such moment. Spending and rewards change the points, save them and reset `nextChange`
// so that the next frame catches up.
constexpr const char* staminaKey = "Stamina";
constexpr const char* nextDateKey = "nextdate";

std::chrono::microseconds Minutes(int32_t minutes) { return std::chrono::minutes(minutes); }

// A refill setting of no time would pay out without end (or divide by zero).
void RefuseNonPositive(int32_t& minutes, const char* name) {
  // The reference is the component's own field, so the replacement holds for all later use.
  if (minutes > 0) return;
  Logs::ShowGameError(std::string("the stamina setting ") + name + " of " + std::to_string(minutes) +
                      " minutes is refused; " + std::to_string(StaminaSystem::defaultMinutes) + " is used");
  minutes = StaminaSystem::defaultMinutes;
}

// A stored meter within 0 .. maxStamina + maxAboveMeter.
int32_t InRange(int32_t stored, int32_t maxStamina) {
  // Summed in 64 bits so a large maximum cannot overflow. With a maximum of 30 the range is 0 to
  // 10030: 12000 becomes 10030 and -5 becomes 0. The outer max keeps the upper bound from falling
  // below the lower one, which std::clamp requires.
  const int64_t highest = std::max<int64_t>(0, int64_t{maxStamina} + StaminaSystem::maxAboveMeter);
  return static_cast<int32_t>(std::clamp<int64_t>(stored, 0, std::min<int64_t>(highest, INT32_MAX)));
}
}  // namespace

StaminaSystem::StaminaSystem(KeyValueStore& store, const StaminaSettings& settings)
    : maxStamina(settings.maxStamina),
      deductStamina(settings.deductStamina),
      addStaminaEveryMin(settings.addStaminaEveryMin),
      refillMinutes(settings.refillMinutes),
      store(store) {}

StaminaSystem::~StaminaSystem() { ForgetInstance(Instance, *this); }

// Static and read-only, so it can be asked before a meter exists and before Awake overwrites the
// value.
bool StaminaSystem::NeedsRepair(const KeyValueStore& store, const StaminaSettings& settings) {
  const int32_t stored = store.GetInt(staminaKey, startStamina);
  return InRange(stored, settings.maxStamina) != stored;
}

void StaminaSystem::Awake() {
  if (!RegisterInstance(Instance, *this)) return;
  // The settings are checked before the timer is read, because RestartTimer and the comparison
  // below use `refillMinutes`.
  RefuseNonPositive(addStaminaEveryMin, "addStaminaEveryMin");
  RefuseNonPositive(refillMinutes, "refillMinutes");
  if (deductStamina < 0) {
    // A negative cost would mint stamina with every floor.
    Logs::ShowGameError("the stamina cost " + std::to_string(deductStamina) + " is refused; " +
                        std::to_string(StaminaSettings{}.deductStamina) + " is used");
    deductStamina = StaminaSettings{}.deductStamina;
  }
  const int32_t saved = store.GetInt(staminaKey, startStamina);
  totalStamina = InRange(saved, maxStamina);
  if (totalStamina != saved)
    Logs::ShowGameError("the saved stamina held a value out of range; repaired: Stamina was " + std::to_string(saved) +
                        ", now " + std::to_string(totalStamina));
  Save();
  const auto stored = store.GetString(nextDateKey);
  const auto read = stored ? DateTimeText::ParseGeneral(*stored) : std::nullopt;
  if (!stored) {
    RestartTimer();
  } else if (!read) {
    Logs::ShowGameError("the stamina timer \"" + *stored + "\" could not be read; it starts again");
    RestartTimer();
  } else if (*read - GameTime::Now() > Minutes(refillMinutes)) {
    // Waiting for it would make the wait longer than a refill period.
    Logs::ShowGameLog("the stamina timer lay beyond one refill period; it starts again");
    RestartTimer();
  } else {
    // A date in the past is kept on purpose: the first Refill turns the time since then into
    // points.
    nextDate = *read;
  }
}

void StaminaSystem::Start() { ShowMeter(); }

// `timertxt` is the text Refill wrote last, so the time quoted matches the countdown label.
std::string StaminaSystem::Explanation() const {
  std::string text = "Every new kitchen floor takes " + Number::ToText(deductStamina) + " stamina. You have " +
                     Number::ToText(totalStamina) + " of " + Number::ToText(maxStamina) + ".";
  if (totalStamina >= maxStamina) return text + " The meter is full.";
  return text + " One point comes back every " + Number::ToText(refillMinutes) + " minutes; the next in " + timertxt + ".";
}

void StaminaSystem::ShowMeter() {
  if (txtStamina) txtStamina->SetText(Number::ToText(totalStamina) + "/" + Number::ToText(maxStamina));
}

void StaminaSystem::Save() {
  ShowMeter();
  if (!store.SetInt(staminaKey, totalStamina)) Logs::ShowGameError("could not store the stamina: " + store.LastError());
}

// Counts a full period from now, not from the old due time, so any remainder left after a catch-up
// is dropped.
void StaminaSystem::RestartTimer() {
  nextDate = GameTime::Now() + Minutes(refillMinutes);
  if (!store.SetString(nextDateKey, DateTimeText::FormatGeneral(nextDate)))
    Logs::ShowGameError("could not store the stamina timer: " + store.LastError());
}

void StaminaSystem::Update() {
  const LocalTime now = GameTime::Now();
  if (now < nextChange) return;
  Refill(now);
}

void StaminaSystem::Refill(LocalTime now) {
  if (totalStamina < maxStamina) {
    currentDate = now;
    if (nextDate < currentDate) {
      const double minutes = std::chrono::duration<double, std::ratio<60>>(currentDate - nextDate).count();
      // The point that was due counts as one, plus one for each `addStaminaEveryMin` since,
      // rounded half to even. Ten minutes late at 4 minutes each is 2.5, rounded to 2, so 3 points
      // are earned.
      const double extra = Number::RoundHalfEven(std::max(0.0, minutes) / addStaminaEveryMin);
      // Caps the catch-up at the maximum, and keeps the conversion to int32_t in range after a
      // very long absence.
      const double room = static_cast<double>(maxStamina) - totalStamina;  // > 0 here
      earn = static_cast<int32_t>(std::min(extra + 1.0, room));
      totalStamina += earn;
      Save();
      RestartTimer();
    }
  }
  // Full: the countdown hides and the timer stands still until a spend.
  if (totalStamina >= maxStamina) {
    if (txtStaminaTime) txtStaminaTime->gameObject().SetActive(false);
    // No frame passes this moment, so Update stays idle until a spend or reward resets it.
    nextChange = LocalTime::max();
    return;
  }
  // `currentDate` is this frame's time here, as a meter still below its maximum went through the
  // first branch. 125.4 seconds left gives 125, shown as "02m : 05s".
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(nextDate - currentDate).count();
  // The countdown next steps one microsecond past `left` whole seconds before the point is due; at
  // "00m : 00s" that is the refill itself.
  nextChange = nextDate - std::chrono::seconds(left) + std::chrono::microseconds(1);
  if (left != timertxtSeconds) {
    timertxt.clear();
    CountdownDigits::Append(timertxt, static_cast<long long>(left / 60 % 60), true);
    timertxt += "m : ";
    CountdownDigits::Append(timertxt, static_cast<long long>(left % 60), true);
    timertxt += 's';
    timertxtSeconds = left;
  }
  if (txtStaminaTime) {
    txtStaminaTime->gameObject().SetActive(true);
    txtStaminaTime->SetText(timertxt);
  }
}

void StaminaSystem::DeductStamina() {
  // The timer stood still while the meter was full, so its old date would pay points back at once.
  // Going from 30 to 20 restarts it; 45 to 35 is still full, and 20 to 10 lets the running timer
  // go on.
  if (totalStamina >= maxStamina && totalStamina - deductStamina < maxStamina) RestartTimer();
  totalStamina -= deductStamina;
  Save();
  RefreshNextFrame();  // the countdown shows again
}

void StaminaSystem::SetStamina(int32_t count) {
  const int32_t gain = HeroCardManager::Instance ? HeroCardManager::Instance->GetStaminaAfterAdd(count) : count;
  // Added in double so the sum cannot overflow an int32_t before it is converted.
  totalStamina = Number::ToInt32(static_cast<double>(totalStamina) + gain);
  Save();
  RefreshNextFrame();  // a full meter hides the countdown
}
