// The play statistics kept beside the saved state: the income per minute of the last day of play, one
// point per five minutes of play, and the totals (cash earned, time played, best idle rate). Time is
// counted from frame times, never from wall-clock differences, so moving the clock changes nothing.
//
// Stored as two compact texts under their own keys (incomeKey, totalsKey); a text that does not read
// back whole counts as absent (the statistics start from zero, and the reason is returned for the log).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayStatistics {
  static constexpr double pointSeconds = 300.0;      // seconds of play per point
  static constexpr size_t maxPoints = 288;           // a day of play
  static constexpr double maxFrameSeconds = 1.0;     // a longer frame (a stalled window) counts this much
  static constexpr const char* incomeKey = "statistics.income";
  static constexpr const char* totalsKey = "statistics.totals";

  std::deque<double> points;      // cash per minute of each finished five minutes, oldest first
  double runningSeconds = 0.0;    // the unfinished five minutes: play so far,
  double runningEarned = 0.0;     // and cash earned in it
  double totalEarned = 0.0;
  double timePlayed = 0.0;        // seconds
  double bestIdleRate = 0.0;      // cash per second

  // One frame of `seconds` of play (negative or not finite counts as 0, longer as maxFrameSeconds).
  void Play(double seconds);
  // A gain of the wallet (a payment or a non-finite amount counts as nothing).
  void Earn(double amount);
  void SeeIdleRate(double rate);
  // The unfinished five minutes as cash per minute; nullopt before any of it has been played.
  std::optional<double> RunningRate() const;

  std::string IncomeText() const;
  std::string TotalsText() const;
  // Fill the fields from the texts; false with `error` set, leaving the fields as they were, when a
  // text does not read whole or holds a value no play produces (negative, not finite).
  bool ReadIncome(std::string_view text, std::string& error);
  bool ReadTotals(std::string_view text, std::string& error);

 private:
  // The points' part of IncomeText and the points it was written from: a save comes every few
  // seconds, a new point every five minutes, so most saves reuse the text.
  mutable std::vector<double> pointsWritten;
  mutable std::string pointsText;
};
