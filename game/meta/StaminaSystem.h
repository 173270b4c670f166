// The stamina meter that buying a floor spends: kept in the key-value store ("Stamina", absent = 10;
// "nextdate", the game time the next point is due), refilled every frame from game time up to
// maxStamina, raised beyond it by rewards, and shown as "20/30" with the time to the next point.
//
// A "nextdate" that cannot be read, or that lies more than one refill period ahead (stamped by an
// earlier build on a clock set back), restarts the timer at load; a long absence catches up at most
// to maxStamina. A setting of 0 minutes or less is refused at creation and the default is used.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"

class KeyValueStore;
class Text;

// The meter's settings, which the scene chooses (they are needed as the meter is created).
struct StaminaSettings {
  int32_t maxStamina = 30;
  int32_t deductStamina = 10;
  int32_t addStaminaEveryMin = 4;  // minutes per extra point when catching up
  int32_t refillMinutes = 4;       // the timer to the next point, from a restart
};

class StaminaSystem : public Component {
 public:
  static inline StaminaSystem* Instance = nullptr;

  static constexpr int32_t startStamina = 10;  // the meter of a new player
  static constexpr int32_t defaultMinutes = 4;
  // Rewards collected while the meter is full carry it past its maximum, by this much at most; a
  // stored meter below 0 or beyond was written from outside, and the start brings it into range.
  static constexpr int32_t maxAboveMeter = 10000;
  // Whether the stored meter lies outside 0 .. maxStamina + maxAboveMeter (a backup is due first).
  static bool NeedsRepair(const KeyValueStore& store, const StaminaSettings& settings);

  // The store must outlive the component.
  StaminaSystem(KeyValueStore& store, const StaminaSettings& settings);
  ~StaminaSystem() override;

  int32_t maxStamina;
  int32_t deductStamina;
  int32_t addStaminaEveryMin;
  int32_t refillMinutes;
  // Labels from the scene.
  Text* txtStamina = nullptr;
  Text* txtStaminaTime = nullptr;

  // Run-time state; the points change only through the calls below (and the refill).
  int32_t totalStamina = 0;
  LocalTime nextDate{};
  LocalTime currentDate{};
  int32_t earn = 0;  // points the last refill added
  std::string timertxt;
  int64_t timertxtSeconds = -1;  // the seconds left that timertxt shows, so it is written once a second

  // Spends deductStamina points; the caller has checked that enough are left.
  void DeductStamina();
  // A reward of `count` points, with the selected hero's bonus and no cap at the maximum.
  void SetStamina(int32_t count);
  bool CanSpend() const { return totalStamina >= deductStamina; }
  // What the meter is for and when its next point comes, for the player who taps it.
  std::string Explanation() const;

 protected:
  void Awake() override;
  void Start() override;  // the labels are set by now
  void Update() override;

 private:
  void ShowMeter();
  void Save();
  void RestartTimer();
  // The refill and the countdown as of `now`, and the next moment either can change.
  void Refill(LocalTime now);
  // The next frame refills and shows the meter whatever the clock says: after a spend or a reward.
  void RefreshNextFrame() { nextChange = LocalTime::min(); }

  KeyValueStore& store;
  // A frame before the countdown's next whole-second step shows nothing new and is skipped; a spend
  // or a reward is not.
  LocalTime nextChange = LocalTime::min();
};
