// Counting play, cash earned and the best idle rate, keeping them in the store, and the panel.
#include "game/growth/StatisticsPopup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "engine/ui/Graph.h"
#include "game/core/Logs.h"
#include "game/data/DataManager.h"
#include "game/data/Database.h"
#include "game/data/GameUtilities.h"
#include "game/production/GameManager.h"
#include "game/shell/PanelDisplay.h"

namespace {
constexpr double refreshInterval = 1.0;  // seconds between two refreshes of the open panel
constexpr double secondsPerHour = 3600.0;
constexpr double minRunningSeconds = 60.0;

std::string Duration(double seconds) {
  const double whole = std::floor(seconds);
  return GameUtilities::DateTime::Convert(
      whole >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(whole));
}

void ShowText(Text* label, std::string_view text) {
  if (label) GameUtilities::String::ToText(*label, text);
}
}  // namespace

void StatisticsPopup::Awake() {
  // A stored text that does not read back is kept aside (the next save writes the key again) and the
  // statistics start over; it is never fatal.
  const std::pair<const char*, bool (PlayStatistics::*)(std::string_view, std::string&)> stored[] = {
      {PlayStatistics::incomeKey, &PlayStatistics::ReadIncome}, {PlayStatistics::totalsKey, &PlayStatistics::ReadTotals}};
  for (const auto& [key, read] : stored) {
    const KeyValueStore::Lookup found = store.Find(key);
    if (found.status == KeyValueStore::Lookup::Status::Absent) continue;
    std::string error = found.status == KeyValueStore::Lookup::Status::Text ? "" : "it is not a text";
    if (error.empty() && (counted.*read)(found.textValue, error)) continue;
    SavedEntries::SetAside(store, key, found, std::string("the stored ") + key, error, "it starts over");
  }
  entriesInSave.Join([this](KeyValueStore& target) { Write(target); });
}

void StatisticsPopup::Start() {
  GameManager& hub = GameManager::Instance();
  // The wallet as saved is no gain: only changes from here on count.
  lastCash = DataManager::Instance().database->cash;
  counted.SeeIdleRate(DataManager::Instance().database->Current().idleCash);
  cashSubscription = hub.onCashChange.Subscribe([this](double cash) {
    counted.Earn(cash - lastCash);
    lastCash = cash;
  });
  idleSubscription = hub.onIdleCashChange.Subscribe([this](double rate) { counted.SeeIdleRate(rate); });
}

// The hub and the save owner are torn down with the scene after every OnDestroy, so they are still there.
void StatisticsPopup::OnDestroy() {
  if (GameManager* hub = GameManager::Find()) {
    hub->onCashChange.Unsubscribe(cashSubscription);
    hub->onIdleCashChange.Unsubscribe(idleSubscription);
  }
  entriesInSave.Leave();
}

void StatisticsPopup::Update() {
  // Game time of the frame: the wall clock plays no part, so setting it back or forth changes nothing.
  counted.Play(Time::deltaTime());
  if (!popup || !popup->activeSelf()) return;
  sinceRefresh += Time::deltaTime();
  if (sinceRefresh >= refreshInterval) Refresh();
}

void StatisticsPopup::Show(bool value) {
  if (!popup) return;
  if (value) Refresh();
  ShowPanel(popup, value);
}

// Inside the save's transaction: a failed write fails the whole save, which the save owner tells.
void StatisticsPopup::Write(KeyValueStore& target) {
  if (!target.SetStrings({{PlayStatistics::incomeKey, counted.IncomeText()}, {PlayStatistics::totalsKey, counted.TotalsText()}}))
    Logs::ShowGameError("the statistics could not be written: " + target.LastError());
}

void StatisticsPopup::Refresh() {
  sinceRefresh = 0.0;
  ShowText(totalEarnedText, GameUtilities::Currencies::Convert(counted.totalEarned));
  ShowText(timePlayedText, Duration(counted.timePlayed));
  ShowText(floorsText, std::to_string(DataManager::Instance().database->Current().kitchen.size()));
  ShowText(bestIdleRateText, GameUtilities::Currencies::Convert(counted.bestIdleRate) + "/s");
  if (!incomeGraph) return;
  // x: hours of play before now at the end of each five minutes (the running ones end at 0), y: cash
  // per minute.
  const auto running = counted.RunningRate();
  const double end = running ? counted.runningSeconds : 0.0;
  std::vector<Graph::Point> points;
  const auto count = static_cast<double>(counted.points.size());
  for (size_t i = 0; i < counted.points.size(); ++i)
    points.push_back({(-end - (count - 1.0 - static_cast<double>(i)) * PlayStatistics::pointSeconds) / secondsPerHour, counted.points[i]});
  // A running five minutes of a few seconds says little about the rate: shown from a minute on, or alone.
  if (running && (counted.runningSeconds >= minRunningSeconds || counted.points.empty())) points.push_back({0.0, *running});
  double highest = 0.0;
  for (const Graph::Point& point : points) highest = std::max(highest, point.y);
  // The oldest point's five minutes start this long before now.
  const double span = end + count * PlayStatistics::pointSeconds;
  incomeGraph->SetPoints(std::move(points));
  incomeGraph->SetAxisTexts(GameUtilities::Currencies::Convert(highest) + "/min", "0", "-" + Duration(span), "now");
}
