// A headless run's progression: one sample of the game state per simulated minute, written as CSV
// and drawn as curves (cash, idle rate, floors) with the statistics panel's Graph widget, rendered
// offscreen to a PNG file like a screenshot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"

class Scene;

class Progression {
 public:
  struct Sample {
    double minutes = 0.0;  // of simulated time since the run (its first session) began
    double cash = 0.0;
    double idleRate = 0.0;  // cash per second
    size_t floors = 0;
    int32_t restaurantLevel = 0;
    int32_t elevatorLevel = 0;
    int64_t kitchenLevels = 0;  // summed over the floors
    size_t managers = 0;        // assigned to a station
    size_t purchases = 0;       // the bot's, so far
  };

  static constexpr const char* header =
      "minutes,cash,idle rate,floors,restaurant level,elevator level,kitchen levels,managers,purchases";

  // After a frame at `seconds` of simulated time: a sample at each whole minute reached, once the
  // game scene holds a state (the loading screen has none).
  void Observe(const Scene& scene, double seconds, size_t purchases);
  // A new start of the game, `minutes` after the first one, with `purchases` made in the earlier
  // ones: its samples carry on the same curves, timed on the calendar.
  void BeginSession(double minutes, size_t purchases);
  // The plot's title; "Progression over <time> of play" unless set.
  void SetTitle(std::string text) { title = std::move(text); }
  // Cash and idle rate drawn on a scale of powers of ten, for a run whose numbers grow by many orders
  // of magnitude (on a linear scale all but its last days would lie flat on the axis).
  void SetLogScale(bool on) { logScale = on; }
  const std::vector<Sample>& samples() const { return taken; }

  // False with `error` set when the file cannot be written.
  bool WriteCsv(const std::filesystem::path& file, std::string& error) const;
  bool WritePlot(const std::filesystem::path& file, const SceneDrawer::Files& art, std::string& error) const;

 private:
  std::vector<Sample> taken;
  int64_t nextMinute = 1;  // of the present session
  double sessionMinutes = 0.0;
  size_t purchasesBefore = 0;
  std::string title;
  bool logScale = false;
};
