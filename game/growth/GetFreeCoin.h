// The free-diamond offer: one free claim per calendar day, then a few rewarded videos worth the same,
// after which a cooldown runs before the videos come back. Days and the cooldown are judged on the
// network clock (the time endpoint, asked whenever the panel opens) when there is one, else on game
// time (see GameClock), so moving the device clock neither resets the daily claim nor ends the cooldown.
//
// The network clock: the last network time received in this run, moved on by the frame time that
// has run since it came. Once there is one, every stamp is taken from it. A stamp taken on game time
// (no network time yet) is moved onto the network clock when one arrives, by the frame time
// since the stamp; it is never judged against the network clock as it stands. The game going to the
// background forgets the network time, because frame time does not run there.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/http/HttpClient.h"

class GameObject;
class Text;
struct Configuration;
struct FreeCoinData;

class GetFreeCoin : public Component {
 public:
  // Appended to the configured base address.
  static constexpr const char* timePath = "index.php?index=get_time";
  static constexpr const char* receivedText = "Received <color=#00FFDFFF>";
  static constexpr const char* diamondText = "</color> diamond";

  // Set by the scene.
  Text* watchAdsRemaining = nullptr;      // the cooldown countdown
  GameObject* watchAdsLabel = nullptr;    // the video button's normal caption
  GameObject* freeCashButton = nullptr;
  GameObject* watchAdsButton = nullptr;
  std::vector<GameObject*> notification;  // badges elsewhere on screen that signal the free claim
  GameObject* popup = nullptr;            // the panel shown by Open
  const Configuration* config = nullptr;
  HttpSettings http;                      // time-outs and body cap of the time request

  // State.
  bool cooldown = false;                  // the cooldown sequence runs
  RoutineHandle cooldowing;
  std::optional<LocalTime> currentTime;   // the network time last received in this run
  FreeCoinData* freeCoinData = nullptr;   // the saved record, taken at start
  float waitForSeconds = 1.0f;

  // The panel's control: shows the panel and starts Initialize.
  void Open();
  void Close();
  // Asks the network time, then judges the new day and the cooldown on it and redraws.
  Routine Initialize();
  // Shows the buttons and labels that match the saved state; starts the cooldown when due.
  void FreeCashValidate();
  void GetFreeCash();
  void WatchAdsFreeCash();
  // The video's reward: one claim of the allowance, nothing once it is used up.
  void GetRWCoin();
  Routine Cooldown();

  // The network time in a body: a decimal number of seconds since 1970-01-01 00:00:00 UTC ('.' as the
  // decimal point, blanks around it allowed), in 2020 to 2100, as local time; nullopt with `why` set
  // otherwise.
  static std::optional<LocalTime> ReadNetworkTime(std::string_view body, std::string& why);

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The network clock now, when a network time was received in this run.
  std::optional<LocalTime> NetworkNow() const;
  // Network time when there is one, else game time (and then the frame time is noted, so the
  // stamp can move onto the network clock later).
  std::string Stamp(std::optional<double>& deviceStampAt) const;
  // A device stamp moved onto the network clock that has just arrived.
  void RestampOnNetwork(std::string& stamp, std::optional<double>& deviceStampAt) const;
  void NewDay(LocalTime now);
  void CooldownOver(LocalTime now);
  // Whole seconds of cooldown left, 0 to cooldownPerAds, on the network clock when there is one.
  int32_t CooldownLeft() const;
  bool AllowanceUsed() const;
  void Reward();

  double frameSeconds = 0.0;                // frame time run since start
  double networkAt = 0.0;                   // frameSeconds when currentTime came
  std::optional<double> freeStampAt;        // frameSeconds of a device stamp of lastTimeGetFree
  std::optional<double> watchStampAt;       // frameSeconds of a device stamp of lastTimeWatchAd
  RoutineHandle initializing;
  std::shared_ptr<const bool> life = std::make_shared<const bool>(true);  // reward actions check it
};
