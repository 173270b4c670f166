// Where the stations, the top bar and the bottom bar are drawn, read from the real scene at the
// widest level and amount: no two labels or buttons share a pixel, each stays in its band, and the
// tower's walkers face the way they walk without ever being drawn as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "game/production/ManagerController.h"
#include "game/production/TransporterController.h"
#include "game/production/WaiterController.h"
#include "scenes/Layout.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

struct Part {
  std::string name;
  CanvasRect rect;
};

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every pair that shares a pixel, named.
std::vector<std::string> Collisions(const std::vector<Part>& parts) {
  std::vector<std::string> found;
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      if (Overlap(parts[i].rect, parts[j].rect)) found.push_back(parts[i].name + " / " + parts[j].name);
  return found;
}

// The parts that lie outside the rows from `top` to `bottom` (canvas y) or off the canvas's sides.
std::vector<std::string> Outside(const std::vector<Part>& parts, float top, float bottom) {
  std::vector<std::string> found;
  for (const Part& part : parts)
    if (part.rect.y < top || part.rect.y + part.rect.height > bottom || part.rect.x < 0 ||
        part.rect.x + part.rect.width > Space::canvasWidth)
      found.push_back(part.name);
  return found;
}

// Every label and button of a station's frame and its manager, from the station's path.
const std::vector<std::string> frameParts{"LevelText",   "UpgradeButton",           "LevelUp1",
                                          "LevelUp10",   "LevelUp50",               "ManagerSlot",
                                          "ManagerSlot/Manager/Skill", "ManagerSlot/Activate", "ManagerSlot/TimeText"};

class StationLayoutTest : public GameSceneTest {
 protected:
  static constexpr double widestAmount = 999e15;  // "999aa": three digits and a two-letter suffix

  // Two floors, the elevator and the restaurant at their highest levels and the widest stock, each
  // with a manager.
  void StartWidest() {
    AddFloor(Shipped().kitchen.maxLevel, widestAmount);
    AddFloor(Shipped().kitchen.maxLevel, widestAmount);
    saved.Current().elevator.level = Shipped().elevator.maxLevel;
    saved.Current().elevator.cash = widestAmount;
    saved.Current().restaurant.level = Shipped().restaurant.maxLevel;
    ManageEverything();
    Start();
  }

  GameObject& Object(const std::string& path) {
    GameObject* object = test.scene().Find(path);
    EXPECT_TRUE(object) << path;
    return *object;
  }
  Part At(const std::string& path) { return {path, DrawnRect(Object(path))}; }
  void Add(std::vector<Part>& parts, const std::string& station, const std::vector<std::string>& names) {
    for (const std::string& name : names) parts.push_back(At(station + "/" + name));
  }
  float LineY(const std::string& path) { return Space::CanvasPoint(Object(path)).y; }
  // The waiters' carried amounts ride at one height from the pick-up to the counter: their lane,
  // found by standing a waiter at both ends.
  Part WaiterLane() {
    WaiterController& waiter = *Restaurant().waiterController.front();
    GameObject& member = waiter.gameObject();
    const Vector3 rest = member.localPosition;
    member.localPosition = waiter.exploitedPoint;
    const CanvasRect start = DrawnRect(waiter.cashText->gameObject());
    member.localPosition = waiter.gatheringPoint;
    const CanvasRect end = DrawnRect(waiter.cashText->gameObject());
    member.localPosition = rest;
    return {"the waiters' carried amounts", {start.x, start.y, end.x + end.width - start.x, start.height}};
  }
};

TEST_F(StationLayoutTest, TheWidestLabelsOfEveryStationReadInOneLine) {
  StartWidest();
  for (const auto& [station, highest] : {std::pair<std::string, int32_t>{Paths::floor, Shipped().kitchen.maxLevel},
                                         {Paths::elevator, Shipped().elevator.maxLevel},
                                         {Paths::restaurant, Shipped().restaurant.maxLevel}}) {
    SCOPED_TRACE(station);
    EXPECT_EQ(test.Label(station + "/LevelText"), "Level " + std::to_string(highest));
    const Text& level = *Object(station + "/LevelText").GetComponent<Text>();
    EXPECT_TRUE(level.singleLine) << "shrinks to its rectangle instead of wrapping";
    EXPECT_FALSE(DrawnRect(level.gameObject()).Empty());
  }
  EXPECT_EQ(test.Label(Paths::floor / "CashText"), "999aa");
  EXPECT_EQ(test.Label(Paths::elevator / "CashText"), "999aa");
  for (const std::string& path : {Paths::floor / "CashText", Paths::elevator / "CashText",
                                 Paths::elevator / "Cabin/CabinText", std::string(Paths::wallet), Paths::topBar / "IdleCash",
                                 Paths::topBar / "Stamina"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Object(path).GetComponent<Text>()->singleLine);
    EXPECT_FALSE(DrawnRect(Object(path)).Empty());
  }
}

TEST_F(StationLayoutTest, NoLabelOrButtonOfAKitchenFloorCoversAnotherOrTheParkedCabin) {
  StartWidest();
  const std::string floor = Paths::floor;  // the first floor
  std::vector<Part> parts;
  Add(parts, floor, frameParts);
  Add(parts, floor, {"FloorText", "CashText"});
  const std::vector<Part> labels = parts;
  // The cabin parked at this floor stands where it stands at the top, as far down as the floor is.
  Part cabin = At(Paths::elevator / "Cabin/cabin");
  const float drop = LineY(floor) - LineY(Paths::restaurant);
  cabin.rect.y += drop;
  parts.push_back(cabin);
  Part cabinText = At(Paths::elevator / "Cabin/CabinText");
  cabinText.rect.y += drop;
  EXPECT_EQ(Collisions(parts), std::vector<std::string>{}) << "FloorText stands in the shaft, over the cabin";
  // Inside the floor's band: from the line of the floor above down to its own.
  EXPECT_EQ(Outside(labels, LineY(floor) - Layout::floorDistance * Layout::pixelsPerUnit, LineY(floor)),
            std::vector<std::string>{});
  // The floor's stock is read beside the cabin's load, not under it.
  EXPECT_FALSE(Overlap(cabinText.rect, At(floor + "/CashText").rect));
}

TEST_F(StationLayoutTest, NoLabelOrButtonOfTheElevatorAndTheRestaurantCoversAnotherOrTheWaitersAmounts) {
  StartWidest();
  ASSERT_GE(Restaurant().waiterController.size(), 2u);
  std::vector<Part> parts;
  Add(parts, Paths::elevator, frameParts);
  Add(parts, Paths::restaurant, frameParts);
  parts.push_back(At(Paths::elevator / "CashText"));
  const std::vector<Part> band = parts;
  parts.push_back(At(Paths::elevator / "Cabin/cabin"));
  parts.push_back(WaiterLane());
  EXPECT_EQ(Collisions(parts), std::vector<std::string>{});
  // Between the top bar and the restaurant's floor line.
  const CanvasRect bar = At(Paths::topBar / "Backdrop").rect;
  EXPECT_EQ(Outside(band, bar.y + bar.height, LineY(Paths::restaurant)), std::vector<std::string>{});
}

TEST_F(StationLayoutTest, TheTopBarsPartsEachHaveTheirOwnPlaceOnItsBackdrop) {
  StartWidest();
  const CanvasRect bar = At(Paths::topBar / "Backdrop").rect;
  EXPECT_EQ(bar.y, 0.0f);
  EXPECT_EQ(bar.width, Space::canvasWidth);
  std::vector<Part> parts;
  Add(parts, Paths::topBar, {"CashIcon", "Cash", "DiamondIcon", "Diamond", "IdleCash", "Stamina", "StaminaTime",
                               "OverviewButton", "HeroesButton", "HeroesButton/Caption"});
  Add(parts, "Canvas", {"InventoryButton", "InventoryButton/Caption", "FreeDiamondButton", "FreeDiamondButton/Caption",
                        "BoostStatus"});
  GameObject& status = Object(Paths::boostButton);
  for (size_t i = 0; i < status.childCount(); ++i)
    if (GameObject& slot = status.GetChild(i); slot.name == "Slot")
      parts.push_back({Paths::boostButton / "Slot " + std::to_string(i), DrawnRect(*slot.Find("Frame"))});
  EXPECT_EQ(Collisions(parts), std::vector<std::string>{});
  EXPECT_EQ(Outside(parts, bar.y, bar.y + bar.height), std::vector<std::string>{});
  // The tower scrolled under the bar is hidden and cannot be tapped through it.
  EXPECT_TRUE(Object(Paths::topBar / "Backdrop").GetComponent<Image>()->blocksInput);
}

TEST_F(StationLayoutTest, EveryBottomBarCaptionSitsUnderItsPicture) {
  StartWidest();
  const CanvasRect bar = At(Paths::bottomBar).rect;
  std::vector<Part> parts;
  for (const char* button : {"ShopButton", "RewardsButton", "ChestsButton", "InboxButton", "StatisticsButton"}) {
    const std::string path = std::string(Paths::bottomBar / "") + button;
    const Part picture = At(path);
    const Part caption = At(path + "/Caption");
    EXPECT_GE(caption.rect.y, picture.rect.y + picture.rect.height) << button;
    parts.push_back(picture);
    parts.push_back(caption);
  }
  EXPECT_EQ(Collisions(parts), std::vector<std::string>{});
  EXPECT_EQ(Outside(parts, bar.y, bar.y + bar.height), std::vector<std::string>{});
}

class WalkersTest : public StationTest {
 protected:
  // A floor and the restaurant with three walkers each.
  void StartThreeEach() {
    const int32_t third = Shipped().kitchen.bonusTransporterLevel.at(1);
    AddFloor(third);
    saved.Current().restaurant.level = Shipped().restaurant.bonusWaiterLevel.at(1);
    saved.Current().elevator.cash = 1e9;
    Start();
    ASSERT_EQ(Floor().transporterController.size(), 3u);
    ASSERT_EQ(Restaurant().waiterController.size(), 3u);
  }
  static std::vector<CrewMember*> Crew(KitchenController& floor, RestaurantController& restaurant) {
    std::vector<CrewMember*> crew(floor.transporterController.begin(), floor.transporterController.end());
    crew.insert(crew.end(), restaurant.waiterController.begin(), restaurant.waiterController.end());
    return crew;
  }
  static float FigureX(const CrewMember& member) { return Space::CanvasPoint(*member.animatorTransform).x; }
};

TEST_F(WalkersTest, WorkersAndWaitersFaceTheWayTheyWalk) {
  StartThreeEach();
  Floor().managerController->ManagerAssign();
  Restaurant().managerController->ManagerAssign();
  const std::vector<CrewMember*> crew = Crew(Floor(), Restaurant());
  std::vector<float> last;
  for (CrewMember* member : crew) last.push_back(member->myselfTransform->localPosition.x);
  int rightward = 0, leftward = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    test.Step();
    for (size_t i = 0; i < crew.size(); ++i) {
      const float x = crew[i]->myselfTransform->localPosition.x;
      const float facing = crew[i]->animatorTransform->localScale.x;
      // At a point a leg ends and the next may start in the same frame, turned already.
      const bool between = x != crew[i]->exploitedPoint.x && x != crew[i]->gatheringPoint.x && x != crew[i]->restingPosition.x;
      if (!between) {
        last[i] = x;
        continue;
      }
      if (x > last[i]) {
        ++rightward;
        EXPECT_GT(facing, 0.0f) << "member " << i << " walks right at frame " << frame;
      } else if (x < last[i]) {
        ++leftward;
        EXPECT_LT(facing, 0.0f) << "member " << i << " walks left at frame " << frame;
      }
      last[i] = x;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(rightward, 100);
  EXPECT_GT(leftward, 100);
}

TEST_F(WalkersTest, WorkersOfAFloorAreSeenApartOnTheWayAndAtTheStoveWithoutMovingTheirWalk) {
  StartThreeEach();
  const auto workers = Floor().transporterController;
  const auto minimumGap = [&] {
    float gap = Space::canvasWidth;
    for (size_t i = 0; i < workers.size(); ++i)
      for (size_t j = i + 1; j < workers.size(); ++j) gap = std::min(gap, std::abs(FigureX(*workers[i]) - FigureX(*workers[j])));
    return gap;
  };
  ASSERT_TRUE(test.Tap(floorTap));
  test.Step(static_cast<int>(Floor().distance / 2 / Floor().kitchenProperties.walkingSpeed / frame));
  for (auto* worker : workers) ASSERT_EQ(worker->animator->GetCurrent(0)->animation, "Run_01") << "mid-walk";
  EXPECT_GE(minimumGap(), 25.0f) << "walking, the figures stand well apart";

  ASSERT_TRUE(StepUntil([&] {
    return std::all_of(workers.begin(), workers.end(),
                       [](auto* w) { return w->animator->GetCurrent(0)->animation == "Idle_02"; });
  }));
  for (auto* worker : workers)
    EXPECT_EQ(worker->myselfTransform->localPosition.x, Floor().exploitedPoint->localPosition.x)
        << "every worker cooks on the stove's point, so each delivery takes its time";
  EXPECT_GE(minimumGap(), 10.0f) << "cooking at one stove, the figures stand side by side";
}

}  // namespace
