// The headless player: looks at the scene after a frame and decides what to tap next, through the
// same buttons a player taps (at their drawn centres, through the hit-test, scrolling the view first
// when a button is off the canvas). One method per kind of decision; each returns the taps it wants.
//
// In this order, one panel tap a frame: the rating prompt is closed; the offline earnings are
// collected (doubled when a video is offered); the boost items held are used, one a frame, through
// the inventory panel; the inbox's entries are collected, one a frame; every claimable slot of
// the daily and play-time ladders is claimed, one a frame, through the rewards panel; the cheapest
// boost item is bought in the shop while none is held or running and the diamonds cover it beyond
// a reserve of 50; the owned hero with the largest cash bonus is selected through the heroes
// panel. Then, as soon as the wallet and the stamina allow, it buys the next floor with cash; at a
// barrier it pays to start the timer, watches a video whenever one is offered (at most
// videosPerBarrier a barrier in one run), waits for the rest and opens the barrier. Then the rule,
// checked once every simulated second (a step that needs a panel taps one button a frame: open,
// choose, press, close), while it is not saving for a floor that the stamina already allows:
//   1. tap every ready manager's skill button;
//   2. hire a manager, with cash, for the station without one whose hire is cheapest, when the wallet
//      covers it;
//   3. else buy one level (the x1 step) of the station whose next level is cheapest, when the wallet
//      covers it;
//   4. tap the "Tap" button of every station without a manager, top to bottom (the restaurant, the
//      elevator, then each kitchen floor); a station already at work ignores it, and a manager keeps
//      its own station at work.
// Every purchase is listed with its price from what the game did: a level or a manager checked after
// its last tap, each floor as the stack grew, each barrier as its state changed.
// Between the hero and the floors, a ready chest (the first, Bronze to Legendary) is claimed through
// the chest panel: open, choose the chest, claim, close.
// It looks at the scene at the frame after one in which it tapped (the next step of a panel shows
// then), else once every lookInterval, as a quick player would: nothing it waits for (a wallet that
// fills, a timer, a ready skill) is missed by more than that.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector.h"

class GameObject;
class Scene;
class StationController;

class Bot {
 public:
  struct Purchase {
    double at = 0.0;  // simulated seconds since the run began
    std::string what;
    double price = 0.0;
  };

  // `barriersOpened`: by earlier runs of the same save, so that the barriers are numbered as the
  // game counts them.
  explicit Bot(int barriersOpened = 0) : barriersCleared(barriersOpened) {}

  static constexpr double lookInterval = 0.1;  // simulated seconds between two looks at the scene
  static constexpr double tapInterval = 1.0;  // simulated seconds between two rounds of station taps
  static constexpr double heroInterval = 10.0;  // simulated seconds between two looks for a better hero
  static constexpr int videosPerBarrier = 3;
  static constexpr double floorSavingHorizon = 450.0;  // seconds of the idle rate worth saving for a floor

  // The canvas points to tap in the next frame, decided from the scene as the last frame left it at
  // `seconds` of simulated time; none until the next look is due. Every point is aimed at one scroll
  // position of the view.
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

  // A station's object and what the bot reads and taps on it.
  struct Station {
    GameObject* object = nullptr;
    StationController* controller = nullptr;
    GameObject* tap = nullptr;       // its "Tap" button
    GameObject* activate = nullptr;  // its manager's skill button
  };
  // The stations, top of the stack first, found again only when something that catches taps came,
  // went or moved (every station holds its buttons): a floating label leaves them as they are.
  const std::vector<Station>& Stations(const Scene& scene);
  // The station, of those `priceOf` offers something for, whose price is lowest and within the
  // wallet; nullptr when the wallet covers none.
  std::pair<const Station*, double> Cheapest(const Scene& scene,
                                             const std::function<std::optional<double>(const StationController&)>& priceOf);

  // Play's decision at a look.
  std::vector<Vector2> Decide(Scene& scene, double seconds);
  // Taps the next button of the running plan; true while one runs.
  bool FollowPlan(Scene& scene, double seconds, std::vector<Vector2>& taps);
  void ActivateSkills(Scene& scene, std::vector<Vector2>& taps);
  // A plan for the cheapest affordable hire, else the cheapest affordable level; none when the wallet
  // covers neither.
  bool PlanHire(Scene& scene);
  bool PlanUpgrade(Scene& scene);
  // Collects what waits in the offline panel: doubled when a video is ready, else plain.
  void CollectOfflineEarnings(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // Opens the inventory while it holds items, uses the first row's item, closes it when empty.
  void UseBoostItems(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // Opens the inbox while entries wait, collects the first row's, closes it when empty.
  void CollectInbox(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // Opens the rewards panel while a daily or play-time slot is claimable, claims the first such slot
  // (daily ladder first), one a frame, closes it when none is left.
  void ClaimLadderRewards(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // The cheapest boost item from the shop, when none is held or running and the diamonds allow it.
  void BuyInShop(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // Queues a tap on `button` (nullptr: none there) when it can take one now.
  static bool TapIfReady(const Scene& scene, const GameObject* button, std::vector<Vector2>& taps);
  // The next floor with cash, when the button shows it affordable and the stamina suffices.
  void BuyFloors(Scene& scene, std::vector<Vector2>& taps);
  // Start and open the barrier; a video shortens it whenever one is offered (at most every 10 s, and
  // videosPerBarrier times a barrier in one run, as a player's patience goes).
  void ClearBarrier(Scene& scene, std::vector<Vector2>& taps);
  void WatchBarrierVideo(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // The next floor is for sale, the stamina allows it, and the wallet lacks no more than
  // floorSavingHorizon seconds of the idle rate: a floor further off would stop every purchase for
  // long, and the levels bought meanwhile bring it nearer.
  bool SavingForAFloor(Scene& scene) const;
  // The owned hero with the largest cash bonus, through the heroes panel; looked for every
  // heroInterval while the panel is shut (the heroes' states are read from the store, and a new hero
  // comes seldom).
  void SelectBestHero(Scene& scene, double seconds, std::vector<Vector2>& taps);
  // A plan that claims the first ready chest through the chest panel; none while no chest is ready.
  bool PlanChestClaim(Scene& scene);
  // What the game did since the last look: new floors and barrier changes, as purchases.
  void Observe(Scene& scene, double seconds);
  // Queues a tap on `button` when it can take one; scrolls to it first when no tap is queued yet.
  static bool TapWhenReady(const Scene& scene, const GameObject* button, std::vector<Vector2>& taps);
  // Taps the stations due in this round (those without a manager when it began) that a tap reaches.
  // One off the canvas gets the view scrolled to it when no tap is queued yet at this look, else
  // waits for the next look; one that cannot take a tap now (an open panel covers it) sits the round out.
  void TapStations(Scene& scene, double seconds, std::vector<Vector2>& taps);

  double nextLook = 0.0;
  double nextRound = 0.0;
  double nextDecision = 0.0;
  double nextHeroCheck = 0.0;
  Plan plan;
  size_t planStep = 0;
  std::vector<Station> stations;
  uint64_t stationsVersion = 0;  // the catchers' version `stations` was found in
  std::vector<size_t> stationsDue;  // of `stations`, those still to tap in the current round
  std::vector<Purchase> bought;
  bool videoAsked = false;  // the offline amount's video was asked for; collect plain if it fails
  // What the last look showed.
  size_t floorsSeen = 0;
  int barrierStateSeen = -1;
  double floorPriceSeen = 0.0;
  double barrierPriceSeen = 0.0;
  int barriersCleared;
  double videoAt = -1.0;  // when the last video was asked for
  int videosAsked = 0;    // for the barrier after barriersCleared
  int videosCountedFor = -1;
};
