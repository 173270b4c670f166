// The headless player: looks at the scene after each frame and decides what to tap next, through the
// same buttons a player taps (at their drawn centres, through the hit-test, scrolling the view first
// when a button is off the canvas). One method per kind of decision; each returns the taps it wants.
//
// The rule, checked once every simulated second (a step that needs a panel taps one button a frame:
// open, choose, press, close):
//   1. tap every ready manager's skill button;
//   2. hire a manager, with cash, for the station without one whose hire is cheapest, when the wallet
//      covers it;
//   3. else buy one level (the x1 step) of the station whose next level is cheapest, when the wallet
//      covers it;
//   4. tap every station's "Tap" button, top to bottom (the restaurant, the elevator, then each
//      kitchen floor); a station already at work ignores it.
// Every purchase is checked in the saved state after its last tap and listed with its price.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Vector.h"

class Scene;
class StationController;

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
  // Buttons to tap one a frame, then a check that reports what was bought.
  struct Plan {
    std::vector<std::string> taps;
    std::function<void(double seconds)> done;
  };

  // Taps the next button of the running plan; true while one runs.
  bool FollowPlan(Scene& scene, double seconds, std::vector<Vector2>& taps);
  void ActivateSkills(Scene& scene, std::vector<Vector2>& taps);
  // A plan for the cheapest affordable hire, else the cheapest affordable level; none when the wallet
  // covers neither.
  bool PlanHire(Scene& scene);
  bool PlanUpgrade(Scene& scene);
  // Taps the stations due in this round that a tap reaches. One off the canvas gets the view
  // scrolled to it when no tap is queued yet this frame, else waits for the next frame; one that
  // cannot take a tap now (an open panel covers it) sits the round out.
  void TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps);

  double nextRound = 0.0;
  double nextDecision = 0.0;
  Plan plan;
  size_t planStep = 0;
  std::vector<std::string> stationsDue;  // paths still to tap in the current round
  std::vector<Purchase> bought;
};
