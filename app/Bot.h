// The headless player: looks at the scene after each frame and decides what to tap next, through the
// same buttons a player taps (at their drawn centres, through the hit-test, scrolling the view first
// when a button is off the canvas). One method per kind of decision; each returns the taps it wants.
//
// Today's rule: once every simulated second, tap every station's "Tap" button, top to bottom (the
// restaurant, the elevator, then each kitchen floor). A station already at work ignores a tap, so
// this sets every idle station going again. Later decisions (buy a floor, upgrade, hire) are one
// method each and add what they bought to the purchases.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Vector.h"

class Scene;

class Bot {
 public:
  struct Purchase {
    double at = 0.0;  // simulated seconds since the run began
    std::string what;
    double price = 0.0;
  };

  static constexpr double tapInterval = 1.0;  // simulated seconds between two rounds of station taps

  // The canvas points to tap in the next frame, decided from the scene as the last frame left it at
  // `seconds` of simulated time. Every point is aimed at one scroll position of the view.
  std::vector<Vector2> Play(Scene& scene, double seconds);

  const std::vector<Purchase>& purchases() const { return bought; }
  // One line per purchase, "bot: <mm:ss> <what> <price>" (the price as the game shows cash), or
  // "bot: no purchases".
  static void ReportPurchases(const std::vector<Purchase>& purchases, std::ostream& out);

 private:
  // Taps the stations due in this round that a tap reaches. One off the canvas gets the view
  // scrolled to it when no tap is queued yet this frame, else waits for the next frame; one that
  // cannot take a tap now (an open panel covers it) sits the round out.
  void TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps);

  double nextRound = 0.0;
  std::vector<std::string> stationsDue;  // paths still to tap in the current round
  std::vector<Purchase> bought;
};
