// The headless player: looks at the scene after each frame and decides what to tap next, through the
// same buttons a player taps (at their drawn centres, through the hit-test, scrolling the view first
// when a button is off the canvas). One method per kind of decision; each returns the taps it wants.
//
// Today's rule: once every simulated second, tap every station's "Tap" button, top to bottom (the
// restaurant, the elevator, then each kitchen floor). A station already at work ignores a tap, so
// this sets every idle station going again. Then, as soon as the wallet and the stamina allow, it
// buys the next floor with cash; at a barrier it pays to start the timer, watches a video whenever
// one is offered, waits for the rest and opens the barrier (closing the rating prompt that follows);
// and it selects the owned hero with the largest cash bonus. The purchases list what the game did:
// each floor as the stack grew, each barrier as its state changed.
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
  // The next floor with cash, when the button shows it affordable and the stamina suffices.
  void BuyFloors(Scene& scene, std::vector<Vector2>& taps);
  // Start, shorten by video and open the barrier; close the rating prompt it brings.
  void ClearBarrier(Scene& scene, std::vector<Vector2>& taps);
  // The owned hero with the largest cash bonus, through the heroes panel.
  void SelectBestHero(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // What the game did since the last frame: new floors and barrier changes, as purchases.
  void Observe(Scene& scene, double seconds);
  // Queues a tap on `path` when it can take one; scrolls to it first when no tap is queued yet.
  bool TapWhenReady(Scene& scene, const std::string& path, std::vector<Vector2>& taps);

  double nextRound = 0.0;
  std::vector<std::string> stationsDue;  // paths still to tap in the current round
  std::vector<Purchase> bought;
  // What the last frame showed.
  size_t floorsSeen = 0;
  int barrierStateSeen = -1;
  double floorPriceSeen = 0.0;
  double barrierPriceSeen = 0.0;
  int barriersCleared = 0;
  double videoAt = -1.0;  // when the last video was asked for
};
