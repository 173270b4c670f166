// Counting the play statistics and their two stored texts.
//
// Income text: "1;<running seconds>;<running earned>;<point>,<point>,..." (oldest point first).
// Totals text: "1;<total earned>;<time played>;<best idle rate>". Numbers in their shortest round-trip
// text; the leading 1 is the form's version.
#include "game/data/PlayStatistics.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

#include "engine/BitCast.h"
#include "engine/DecimalText.h"
#include "engine/Number.h"

namespace {
constexpr std::string_view version = "1";

bool Usable(double value) { return std::isfinite(value) && value >= 0.0; }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::optional<double> ReadNumber(std::string_view text) {
  const std::optional<double> value = DecimalText::Read(text);
  if (!value || !Usable(*value)) return std::nullopt;
  return value;
}

// The `count` fields after the version; nullopt with `error` set when the text is not that.
std::optional<std::vector<std::string_view>> Fields(std::string_view text, size_t count, std::string& error) {
  auto parts = Split(text, ';');
  if (parts.size() != count + 1 || parts.front() != version) {
    error = "not a version " + std::string(version) + " text of " + std::to_string(count) + " fields";
    return std::nullopt;
  }
  parts.erase(parts.begin());
  return parts;
}

// Every text of `parts` as a usable number; false with `error` set at the first that is not.
bool ReadNumbers(const std::vector<std::string_view>& parts, std::vector<double>& values, std::string& error) {
  for (std::string_view part : parts) {
    const auto value = ReadNumber(part);
    if (!value) {
      error = "\"" + std::string(part) + "\" is no amount of zero or more";
      return false;
    }
    values.push_back(*value);
  }
  return true;
}
}  // namespace

void PlayStatistics::Play(double seconds) {
  if (!Usable(seconds)) return;
  seconds = std::min(seconds, maxFrameSeconds);
  timePlayed += seconds;
  runningSeconds += seconds;
  if (runningSeconds < pointSeconds) return;
  // The point covers the five minutes; the frame's overshoot starts the next one.
  points.push_back(runningEarned / (pointSeconds / 60.0));
  while (points.size() > maxPoints) points.pop_front();
  runningSeconds -= pointSeconds;
  runningEarned = 0.0;
}

void PlayStatistics::Earn(double amount) {
  if (!Usable(amount)) return;
  totalEarned += amount;
  runningEarned += amount;
}

void PlayStatistics::SeeIdleRate(double rate) {
  if (Usable(rate)) bestIdleRate = std::max(bestIdleRate, rate);
}

std::optional<double> PlayStatistics::RunningRate() const {
  if (!(runningSeconds > 0.0)) return std::nullopt;
  return runningEarned / (runningSeconds / 60.0);
}

std::string PlayStatistics::IncomeText() const {
  // The same bits write the same text.
  const auto same = [](double a, double b) { return BitCast<uint64_t>(a) == BitCast<uint64_t>(b); };
  if (!std::equal(points.begin(), points.end(), pointsWritten.begin(), pointsWritten.end(), same)) {
    pointsWritten.assign(points.begin(), points.end());
    pointsText.clear();
    for (size_t i = 0; i < points.size(); ++i) pointsText += (i ? "," : "") + Number::ToText(points[i]);
  }
  return std::string(version) + ";" + Number::ToText(runningSeconds) + ";" + Number::ToText(runningEarned) + ";" + pointsText;
}

std::string PlayStatistics::TotalsText() const {
  return std::string(version) + ";" + Number::ToText(totalEarned) + ";" + Number::ToText(timePlayed) + ";" +
         Number::ToText(bestIdleRate);
}

bool PlayStatistics::ReadIncome(std::string_view text, std::string& error) {
  const auto fields = Fields(text, 3, error);
  std::vector<double> running;
  std::vector<double> read;
  if (!fields || !ReadNumbers({(*fields)[0], (*fields)[1]}, running, error)) return false;
  if (!(*fields)[2].empty() && !ReadNumbers(Split((*fields)[2], ','), read, error)) return false;
  if (read.size() > maxPoints || running[0] >= pointSeconds) {
    error = "more than a day of points, or a running five minutes past its end";
    return false;
  }
  points.assign(read.begin(), read.end());
  runningSeconds = running[0];
  runningEarned = running[1];
  return true;
}

bool PlayStatistics::ReadTotals(std::string_view text, std::string& error) {
  const auto fields = Fields(text, 3, error);
  std::vector<double> values;
  if (!fields || !ReadNumbers(*fields, values, error)) return false;
  totalEarned = values[0];
  timePlayed = values[1];
  bestIdleRate = values[2];
  return true;
}
