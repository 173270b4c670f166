// The keyboard inside the panels, played in the game scene with its shell: Tab, Shift+Tab and the
// arrows move a framed focus through the open panel's buttons, Enter and Space press the focused one
// as a click would, and a whole session runs without the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Space.h"
#include "game/shell/Hotkeys.h"
#include "scenes/GameScene.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

constexpr ScenePath focusFrame = Paths::focusFrame;
constexpr ScenePath upgradePanel = Paths::restaurantPanel;
const std::string inboxRows = Paths::inbox / "List/Content";
const Key tab = Key::Named(Key::Name::Tab);
const Key backTab = Key::Named(Key::Name::BackTab);
const Key enter = Key::Named(Key::Name::Enter);
const Key space = Key::Typed(U' ');
const Key escape = Key::Named(Key::Name::Escape);
const Key up = Key::Named(Key::Name::Up);
const Key down = Key::Named(Key::Name::Down);
const Key left = Key::Named(Key::Name::Left);
const Key right = Key::Named(Key::Name::Right);

class PanelKeysTest : public GameSceneTest {
 protected:
  void Press(char32_t c) { test.Press(Key::Typed(c)); }
  std::string Focused() {
    const GameObject* button = Hotkeys::Instance().focused();
    return button ? button->Path() : "<none>";
  }
  // The open panel's focus order, as paths.
  std::vector<std::string> Order() {
    std::vector<std::string> paths;
    if (const GameObject* panel = TopmostPanel(test.scene()))
      for (const GameObject* button : FocusOrder(test.scene(), *panel)) paths.push_back(button->Path());
    return paths;
  }
  // Presses Tab until the focus is on `path`; false when a whole round of the panel's buttons
  // passes without reaching it.
  [[nodiscard]] bool TabTo(const std::string& path) {
    const size_t round = Order().size();
    for (size_t i = 0; i <= round; ++i) {
      if (Focused() == path) return true;
      test.Press(tab);
    }
    return false;
  }
  size_t InboxRows() {
    size_t rows = 0;
    const GameObject& content = *test.scene().Find(inboxRows);
    for (size_t i = 0; i < content.childCount(); ++i) rows += content.GetChild(i).activeSelf() ? 1 : 0;
    return rows;
  }

};

TEST_F(PanelKeysTest, AWholeSessionWithTheKeysAlone) {
  saved.cash = 1e6;
  saved.diamond = 1000;
  StartWithShell();
  const Database& live = Live();

  // A kitchen floor, bought from the card under the stack.
  ASSERT_EQ(Hub().kitchenController.size(), 0u);
  Press(U'a');
  ASSERT_EQ(Hub().kitchenController.size(), 1u);
  test.Step();

  // Its upgrade panel: the focus starts on the panel's first button that is no close.
  test.Press(down);
  test.Press(down);
  Press(U'u');
  ASSERT_TRUE(test.Shown(Paths::kitchenPanel));
  ASSERT_TRUE(TabTo(Paths::kitchenPanel / "Upgrade"));
  test.Press(enter);
  EXPECT_EQ(live.Current().kitchen.at(0)->level, 2);
  test.Press(escape);
  EXPECT_FALSE(test.Shown(Paths::kitchenPanel));

  // A manager for it.
  const size_t managers = live.Current().profile.size();
  Press(U'm');
  ASSERT_TRUE(TabTo(Paths::managers / "Hire"));
  test.Press(space);
  EXPECT_EQ(live.Current().profile.size(), managers + 1);
  test.Press(escape);

  // The first daily reward, claimed into the inbox.
  Press(U'n');
  const size_t waiting = InboxRows();
  test.Press(escape);
  Press(U'r');
  ASSERT_TRUE(TabTo(Paths::rewards / "Daily/RewardSlot/Claim"));
  test.Press(enter);
  test.Press(escape);
  Press(U'n');
  EXPECT_EQ(InboxRows(), waiting + 1);
  test.Press(escape);

  // A shop offer, bought for diamonds through the confirmation, which takes the focus on its Yes.
  const int32_t diamonds = live.diamond;
  Press(U's');
  ASSERT_TRUE(TabTo(Paths::shop / "List/Offers/CashSection/Offer0/Buy"));
  test.Press(enter);
  ASSERT_TRUE(test.Shown(Paths::confirm));
  EXPECT_EQ(Focused(), Paths::confirmApply);
  test.Press(enter);
  EXPECT_FALSE(test.Shown(Paths::confirm));
  EXPECT_LT(live.diamond, diamonds);
  test.Press(escape);
  EXPECT_EQ(TopmostPanel(test.scene()), nullptr);

  // Everything in the inbox, collected row by row.
  const double cash = live.cash;
  const int32_t diamondsBefore = live.diamond;
  Press(U'n');
  while (InboxRows() > 0) {
    const size_t before = InboxRows();
    ASSERT_TRUE(TabTo(std::string(inboxRows) + "/InboxRow/Collect"));
    test.Press(enter);
    test.Step();
    ASSERT_EQ(InboxRows(), before - 1);
  }
  EXPECT_GT(live.cash + live.diamond, cash + diamondsBefore) << "the collected rewards were paid";
  test.Press(escape);
  EXPECT_EQ(TopmostPanel(test.scene()), nullptr);
}

// The panels opened by their keys; in each, Tab runs through every reachable button in reading
// order and back to the start, Shift+Tab runs the other way, and the frame sits on the focused one.
TEST_F(PanelKeysTest, TabAndShiftTabRunThroughEveryPanelAndWrapAround) {
  AddFloor();
  StartWithShell();
  for (const char32_t key : {U'u', U'm', U'o', U'b', U'i', U'h', U'f', U's', U'r', U'k', U'n', U't', U'p'}) {
    SCOPED_TRACE(KeyText(Key::Typed(key)));
    Press(key);
    const std::vector<std::string> order = Order();
    ASSERT_FALSE(order.empty());
    for (size_t i = 1; i < order.size(); ++i) {
      const CanvasRect a = DrawnRect(*test.scene().Find(order[i - 1]));
      const CanvasRect b = DrawnRect(*test.scene().Find(order[i]));
      const bool sameRow = std::abs(a.Centre().y - b.Centre().y) < std::min(a.height, b.height) / 2;
      EXPECT_TRUE(sameRow ? b.Centre().x > a.Centre().x : b.Centre().y > a.Centre().y) << order[i - 1] << " before " << order[i];
    }
    const size_t start = static_cast<size_t>(std::find(order.begin(), order.end(), Focused()) - order.begin());
    ASSERT_LT(start, order.size()) << Focused();
    if (order.size() > 1) {
      EXPECT_FALSE(test.scene().Find(Focused())->GetComponent<Button>()->cancel) << "it starts on no close";
    }
    for (size_t i = 1; i <= order.size(); ++i) {
      test.Press(i % 2 ? tab : right);
      test.Step();
      ASSERT_EQ(Focused(), order[(start + i) % order.size()]);
      ASSERT_TRUE(test.Shown(focusFrame));
      EXPECT_EQ(DrawnRect(*test.scene().Find(focusFrame)), DrawnRect(*test.scene().Find(Focused())));
    }
    for (size_t i = 1; i <= order.size(); ++i) {
      test.Press(i % 2 ? backTab : left);
      ASSERT_EQ(Focused(), order[(start + order.size() - i) % order.size()]);
    }
    test.Press(escape);
    test.Step();
    EXPECT_EQ(TopmostPanel(test.scene()), nullptr);
    EXPECT_FALSE(test.Shown(focusFrame)) << "the frame goes with the panel";
  }
}

TEST_F(PanelKeysTest, UpAndDownMoveToTheNearestButtonOfTheRowAboveOrBelow) {
  StartWithShell();
  Press(U'u');
  ASSERT_TRUE(test.Shown(upgradePanel));
  const std::string panel = std::string(upgradePanel) + "/";
  ASSERT_EQ(Focused(), panel + "Step1") << "the first of the level steps, under the close";
  test.Press(down);
  EXPECT_EQ(Focused(), panel + "Upgrade");
  test.Press(down);
  EXPECT_EQ(Focused(), panel + "Close") << "down from the last row wraps to the first";
  test.Press(up);
  EXPECT_EQ(Focused(), panel + "Upgrade") << "and up from the first to the last";
  test.Press(up);
  EXPECT_EQ(Focused().rfind(panel + "Step", 0), 0u) << Focused();
  const float x = DrawnRect(*test.scene().Find(panel + "Upgrade")).Centre().x;
  for (const char* step : {"Step1", "Step10", "Step50", "StepMax"})
    EXPECT_LE(std::abs(DrawnRect(*test.scene().Find(Focused())).Centre().x - x),
              std::abs(DrawnRect(*test.scene().Find(panel + step)).Centre().x - x)) << step;
}

TEST_F(PanelKeysTest, EnterOnADisabledButtonDoesNothing) {
  saved.cash = 0;
  StartWithShell();
  Press(U'u');
  // The level-up the wallet cannot pay for shows its disabled picture; a press is refused.
  ASSERT_TRUE(TabTo(std::string(upgradePanel) + "/Upgrade"));
  const std::string wallet = test.Label(walletLabel);
  test.Press(enter);
  test.Press(space);
  EXPECT_EQ(Live().Current().restaurant.level, 1);
  EXPECT_EQ(test.Label(walletLabel), wallet);
  EXPECT_TRUE(test.Shown(upgradePanel));
  // A button that is not interactable is still reached and focused, but Enter does not press it.
  Button& close = *test.scene().Find(std::string(upgradePanel) + "/Close")->GetComponent<Button>();
  close.interactable = false;
  ASSERT_TRUE(TabTo(std::string(upgradePanel) + "/Close"));
  test.Press(enter);
  EXPECT_TRUE(test.Shown(upgradePanel));
  close.interactable = true;
  test.Press(enter);
  EXPECT_FALSE(test.Shown(upgradePanel));
}

TEST_F(PanelKeysTest, TheFrameShowsOnceAKeyIsUsedAndIsDrawnOverThePanel) {
  StartWithShell();
  ASSERT_TRUE(test.Tap(Paths::restaurant / stationUpgrade));
  test.Step();
  EXPECT_FALSE(test.Shown(focusFrame)) << "a panel opened by the mouse shows no focus";
  test.Press(tab);
  test.Step();
  ASSERT_TRUE(test.Shown(focusFrame));
  EXPECT_EQ(DrawnRect(*test.scene().Find(focusFrame)), DrawnRect(*test.scene().Find(Focused())));
  test.Press(escape);
  // The shell's settings lie over the game's canvas: the frame's root goes over them.
  Press(U'p');
  test.Step();
  ASSERT_TRUE(test.Shown(focusFrame));
  EXPECT_EQ(Focused().rfind(Paths::settings / "", 0), 0u) << Focused();
  const auto rootIndex = [&](const char* name) { return test.scene().Find(name)->GetSiblingIndex(); };
  EXPECT_GT(rootIndex("Hotkeys"), rootIndex("Shell"));
  EXPECT_FALSE(test.Tap(restaurantTap)) << "the frame lets nothing through that the panel stops";
}

TEST_F(PanelKeysTest, OutsideThePanelsTheArrowsAndEnterStillWorkTheStations) {
  AddFloor();
  StartWithShell();
  const double before = FloorStock();
  test.Press(tab);
  test.Press(down);
  test.Press(enter);
  EXPECT_FALSE(test.Shown(focusFrame));
  EXPECT_TRUE(StepUntil([&] { return FloorStock() > before; })) << "the floor's cook went to work";
}

}  // namespace
