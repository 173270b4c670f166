// The hotkeys played in the game scene: each key taps the button a click would, the station keys act
// on the selected station (the last tapped, moved with the arrows and Tab), a covered or missing
// button is not pressed, and "?" lists every key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/Space.h"
#include "game/managers/ManagerPopup.h"
#include "game/shell/Hotkeys.h"
#include "game/upgrades/ElevatorPopup.h"
#include "game/upgrades/KitchenPopup.h"
#include "game/upgrades/RestaurantPopup.h"
#include "scenes/GameScene.h"
#include "scenes/HotkeyTable.h"
#include "scenes/PanelParts.h"
#include "scenes/Paths.h"
#include "scenes/ShellObjects.h"
#include "scenes/StationTemplates.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

constexpr ScenePath overviewPanel = Paths::overview;
constexpr ScenePath overlay = Paths::keysOverlay;
const Key escape = Key::Named(Key::Name::Escape);
const Key down = Key::Named(Key::Name::Down);
const Key up = Key::Named(Key::Name::Up);
const Key tab = Key::Named(Key::Name::Tab);
const Key backTab = Key::Named(Key::Name::BackTab);

class HotkeysTest : public GameSceneTest {
 protected:
  // Every panel root (a full-screen dim that blocks input) that is open.
  std::vector<std::string> OpenPanels() {
    std::vector<std::string> open;
    for (size_t i = 0; i < test.scene().rootCount(); ++i) Collect(test.scene().GetRoot(i), open);
    return open;
  }
  void Collect(const GameObject& object, std::vector<std::string>& open) {
    if (!object.activeInHierarchy()) return;
    // A panel's dim covers the whole canvas (the bottom bar blocks taps too, but is no panel).
    const CanvasRect drawn = DrawnRect(object);
    if (const auto* image = object.GetComponent<Image>(); image && image->blocksInput &&
        drawn.width >= Space::canvasWidth && drawn.height >= Space::canvasHeight)
      open.push_back(object.Path());
    for (size_t i = 0; i < object.childCount(); ++i) Collect(object.GetChild(i), open);
  }
  void Press(char32_t c) { test.Press(Key::Typed(c)); }
  // Which station the panel at `path` holds, for each kind of panel.
  const StationController* UpgradePanelStation() {
    if (test.Shown(Paths::kitchenPanel))
      return test.scene().Find(Paths::kitchenPanel.up())->GetComponent<KitchenPopup>()->kitchenController();
    if (test.Shown(Paths::elevatorPanel)) return test.scene().Find(Paths::elevatorPanel.up())->GetComponent<ElevatorPopup>()->station;
    if (test.Shown(Paths::restaurantPanel))
      return test.scene().Find(Paths::restaurantPanel.up())->GetComponent<RestaurantPopup>()->station;
    return nullptr;
  }
  const StationController* ManagerPanelStation() {
    if (!test.Shown(Paths::managers)) return nullptr;
    return test.scene().Find(Paths::managers.up())->GetComponent<ManagerPopup>()->station;
  }

};

TEST_F(HotkeysTest, TheOverviewKeyOpensTheOverviewAndEscapeClosesIt) {
  Start();
  ASSERT_EQ(OpenPanels(), std::vector<std::string>{});
  Press(U'o');
  EXPECT_TRUE(test.Shown(overviewPanel));
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{overviewPanel});
  test.Press(escape);
  EXPECT_FALSE(test.Shown(overviewPanel));
  Press(U'O');
  EXPECT_TRUE(test.Shown(overviewPanel)) << "Shift or Caps Lock makes no other key";
  test.Press(escape);
  test.Press(escape);
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{}) << "Escape with nothing open does nothing";
}

// Compares controller pointers, so a panel that opens for the wrong floor fails even where two
// floors have the same numbers.
TEST_F(HotkeysTest, TheStationKeysActOnTheSelectedStationAndTheArrowsMoveIt) {
  AddFloor();
  AddFloor();
  Start();
  // From the top: the restaurant, the elevator, then the floors down the stack.
  const std::vector<const StationController*> order{&Restaurant(), &Elevator(), &Floor(0), &Floor(1)};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    // The first round presses nothing, as the restaurant is selected from the start. Rounds 1 and
    // 3 use Down and round 2 uses Tab, so both keys are shown to move forward.
    if (i > 0) test.Press(i % 2 ? down : tab);
    Press(U'u');
    EXPECT_EQ(UpgradePanelStation(), order[i]);
    // The upgrade panel has to close first: its dim would cover the manager button that the next
    // key taps.
    test.Press(escape);
    EXPECT_EQ(UpgradePanelStation(), nullptr);
    Press(U'm');
    EXPECT_EQ(ManagerPanelStation(), order[i]);
    test.Press(escape);
    EXPECT_EQ(ManagerPanelStation(), nullptr);
  }
  test.Press(down);  // the bottom floor stays selected
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), order.back());
  test.Press(escape);
  // From the bottom floor, Up selects Floor(0) and BackTab then selects the elevator.
  for (const Key key : {up, backTab}) test.Press(key);
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), &Elevator());
  test.Press(escape);
  // The first Up goes from the elevator to the restaurant; the other two have nowhere to go and
  // must not wrap round to the bottom floor.
  for (int i = 0; i < 3; ++i) test.Press(up);  // the restaurant stays selected
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), &Restaurant());
}

TEST_F(HotkeysTest, ATappedStationIsTheSelectedOne) {
  AddFloor();
  AddFloor();
  Start();
  ASSERT_TRUE(test.Tap(floorTap));  // the newest floor, the container's second child
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), &Floor(1));
  test.Press(escape);
  test.Press(up);  // the selection moves on from the tapped station
  Press(U'm');
  EXPECT_EQ(ManagerPanelStation(), &Floor(0));
  ASSERT_TRUE(test.Tap(Paths::managers / PanelParts::frameClose));
  ASSERT_TRUE(test.Tap(Paths::elevator / stationUpgrade));
  ASSERT_TRUE(test.Tap(Paths::elevatorPanel / "Close"));
  Press(U'm');
  EXPECT_EQ(ManagerPanelStation(), &Elevator());
}

TEST_F(HotkeysTest, TheWorkKeyTapsTheSelectedStation) {
  AddFloor();
  Start();
  const double before = FloorStock();
  // Two steps down lead from the restaurant past the elevator to the first floor.
  for (int i = 0; i < 2; ++i) test.Press(down);
  test.Press(Key::Typed(U' '));
  // The stock does not rise in the frame of the key press, so the test steps until the cook has
  // delivered.
  EXPECT_TRUE(StepUntil([&] { return FloorStock() > before; })) << "the floor's cook went to work";
}

TEST_F(HotkeysTest, MovingTheSelectionScrollsItsStationIntoViewAndFramesIt) {
  for (int i = 0; i < 8; ++i) AddFloor();
  Start();
  const GameObject& frame = *test.scene().Find(Paths::selection);
  EXPECT_FALSE(frame.activeSelf()) << "no frame until the keyboard is used";
  test.Press(down);
  test.Step();
  ASSERT_TRUE(frame.activeInHierarchy());
  EXPECT_EQ(DrawnRect(frame), DrawnRect(*test.scene().Find(elevatorTap)));
  for (int i = 0; i < 8; ++i) test.Press(down);
  test.Step();
  const GameObject& bottom = *test.scene().Find(floorTap);  // the newest floor, at the bottom
  EXPECT_EQ(DrawnRect(frame), DrawnRect(bottom));
  const Vector2 centre = DrawnRect(bottom).Centre();
  EXPECT_GT(centre.y, 0.0f);
  EXPECT_LT(centre.y, Space::canvasHeight) << "the view followed the selection down the stack";
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), &Floor(7));
}

// The frame marks where the station keys act; once a panel opens over the stations it goes, and the
// settings played after it (a choice that redraws the stations' labels) do not bring it back.
TEST_F(HotkeysTest, TheSelectionFrameGoesWhenAPanelOpensOverItsStation) {
  constexpr ScenePath frame = Paths::selection;
  constexpr ScenePath settings = Paths::settings;
  const struct {
    const char* name;
    std::function<void()> openStationPanel;
  } ways[] = {
      {"by its key", [&] { Press(U'u'); }},
      {"by a tap", [&] { ASSERT_TRUE(test.Tap(Paths::elevator / stationUpgrade)); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    StartWithShell();
    test.Press(down);
    test.Step();
    ASSERT_TRUE(test.Shown(frame)) << "a move frames the elevator";
    way.openStationPanel();
    test.Step();
    ASSERT_TRUE(test.Shown(Paths::elevatorPanel));
    EXPECT_FALSE(test.Shown(frame));
    ASSERT_TRUE(test.Tap(Paths::elevatorPanel / "Close"));
    ASSERT_TRUE(test.Tap(Paths::settingsButton));
    ASSERT_TRUE(test.Tap(std::string(settings) + "/LargeText"));
    ASSERT_TRUE(test.Tap(std::string(settings) + "/HighContrast"));
    ASSERT_TRUE(test.Tap(std::string(settings) + "/Close"));
    test.Step(5);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{});
    EXPECT_FALSE(test.Shown(frame)) << "no frame is left over the station";
    test.Press(up);
    test.Step();
    EXPECT_TRUE(test.Shown(frame)) << "the next move frames the restaurant";
  }
}

TEST_F(HotkeysTest, AKeyWhoseButtonIsCoveredDoesNothing) {
  Start();
  Press(U'o');
  ASSERT_EQ(OpenPanels(), std::vector<std::string>{overviewPanel});
  // Each of these buttons lies under the overview's dim: neither a tap nor its key reaches it.
  const struct {
    char32_t key;
    std::string button;
  } covered[] = {{U'u', Paths::restaurant / stationUpgrade}, {U'm', Paths::restaurant / stationManager},
                 {U'i', Paths::itemsButton},
                 {U'h', Paths::heroesButton}};
  for (const auto& c : covered) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(test.scene().Find(c.button), nullptr);
    EXPECT_FALSE(test.Tap(c.button));
    Press(c.key);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{overviewPanel});
  }
  test.Press(escape);
  Press(U'u');
  EXPECT_EQ(UpgradePanelStation(), &Restaurant()) << "uncovered, the same key opens its panel";
  Press(U'o');
  EXPECT_FALSE(test.Shown(overviewPanel)) << "the upgrade panel covers the overview button";
}

TEST_F(HotkeysTest, ARowWhoseButtonIsMissingDoesNothing) {
  Start();
  Hotkeys& hotkeys = Hotkeys::Instance();
  hotkeys.table.push_back({{Key::Typed(U'1')}, "Missing", Hotkeys::TapAt(Paths::topBar / "NoSuchButton")});
  hotkeys.table.push_back({{Key::Typed(U'2')}, "None showing", Hotkeys::TapFirstOf({"Canvas/Nothing", "Shell/Nothing"})});
  hotkeys.table.push_back({{Key::Typed(U'3')}, "Not on a station", Hotkeys::TapOnSelected("NoSuchPart")});
  hotkeys.table.push_back({{Key::Typed(U'4')}, "Not a button", Hotkeys::TapAt(Paths::wallet)});
  const std::string wallet = test.Label(walletLabel);
  for (const char32_t key : {U'1', U'2', U'3', U'4', U'q'}) {
    SCOPED_TRACE(static_cast<int>(key));
    Press(key);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{});
    EXPECT_EQ(test.Label(walletLabel), wallet);
  }
  for (const auto& line : test.log.lines) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(HotkeysTest, TheCollectKeyTapsTheCollectButtonShowing) {
  Start();
  GameObject& offline = *test.scene().Find(Paths::offline);
  Press(U'c');
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{}) << "no collect button shows";
  offline.SetActive(true);
  Press(U'c');
  EXPECT_FALSE(offline.activeSelf()) << "the offline earnings were collected";
}

TEST_F(HotkeysTest, TheQuestionMarkListsEveryRowOfTheTable) {
  Start();
  EXPECT_FALSE(test.Shown(overlay));
  Press(U'?');
  ASSERT_TRUE(test.Shown(overlay));
  const std::vector<Hotkey> table = GameHotkeys();
  ASSERT_EQ(test.scene().Find(overlay)->childCount(), table.size() + 3) << "the panel, the title, the rows and the close";
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].label);
    const std::string row = std::string(overlay) + "/Row[" + std::to_string(i) + "]/";
    EXPECT_EQ(test.Label(row + "Label"), table[i].label);
    const std::string keys = test.Label(row + "Key");
    for (const Key key : table[i].keys) EXPECT_NE(keys.find(KeyText(key)), std::string::npos) << keys;
  }
  EXPECT_EQ(test.Label(std::string(overlay) + "/Row[3]/Key"), "U");
  EXPECT_EQ(test.Label(std::string(overlay) + "/Row[0]/Key"), "Down / Right / Tab");
  Press(U'o');
  EXPECT_FALSE(test.Shown(overviewPanel)) << "the overlay covers the buttons";
  test.Press(escape);
  EXPECT_FALSE(test.Shown(overlay));
  Press(U'?');
  Press(U'?');
  EXPECT_FALSE(test.Shown(overlay)) << "the key closes it again";
}

TEST_F(HotkeysTest, TheOverlayOpensOverAnOpenPanelAndClosesFirst) {
  Start();
  Press(U'o');
  Press(U'?');
  EXPECT_TRUE(test.Shown(overlay));
  const GameObject& root = *test.scene().Find("Hotkeys");
  EXPECT_EQ(&test.scene().GetRoot(test.scene().rootCount() - 1), &root) << "drawn over everything";
  test.Press(escape);
  EXPECT_FALSE(test.Shown(overlay));
  EXPECT_TRUE(test.Shown(overviewPanel));
  test.Press(escape);
  EXPECT_FALSE(test.Shown(overviewPanel));
}

TEST_F(HotkeysTest, EscapeDoesNothingWhenThePanelOnTopHasNoCancel) {
  Start();
  Press(U'o');
  // The offline earnings open over the overview; they close only by collecting.
  GameObject& offline = *test.scene().Find(Paths::offline);
  offline.SetActive(true);
  const std::vector<std::string> open = OpenPanels();
  ASSERT_EQ(open.size(), 2u);
  test.Press(escape);
  EXPECT_EQ(OpenPanels(), open) << "the overview's close lies under the offline panel: Escape taps nothing";
}

// With the shell, as the app builds the scene: its settings button and the panel over the rest.
TEST_F(HotkeysTest, TheSettingsKeyOpensTheShellsSettingsOverTheGame) {
  StartWithShell();
  constexpr ScenePath settings = Paths::settings;
  Press(U'p');
  EXPECT_TRUE(test.Shown(settings));
  Press(U'o');
  EXPECT_FALSE(test.Shown(overviewPanel)) << "the settings panel covers the overview button";
  EXPECT_FALSE(test.Tap(restaurantTap)) << "nor can the stations under its dim be tapped";
  test.Press(escape);
  EXPECT_FALSE(test.Shown(settings));
  Press(U'o');
  Press(U'p');
  EXPECT_TRUE(test.Shown(settings)) << "the shell's button is drawn over the game's panels: a click reaches it, so its key does";
}

// Every panel of the scene that has a way out closes with Escape; the offline earnings are collected.
TEST_F(HotkeysTest, EscapeClosesEveryPanelOfTheScene) {
  StartWithShell();
  std::vector<GameObject*> panels;
  const auto collect = [&panels](const auto& self, GameObject& object) -> void {
    if (const auto* image = object.GetComponent<Image>(); image && image->sprite == "dim") panels.push_back(&object);
    for (size_t i = 0; i < object.childCount(); ++i) self(self, object.GetChild(i));
  };
  for (size_t i = 0; i < test.scene().rootCount(); ++i) collect(collect, test.scene().GetRoot(i));
  ASSERT_GE(panels.size(), 12u);
  for (GameObject* panel : panels) {
    const std::string path = panel->Path();
    SCOPED_TRACE(path);
    if (path == Paths::offline.text) continue;
    ASSERT_FALSE(panel->activeSelf());
    panel->SetActive(true);
    test.Step();
    test.Press(escape);
    test.Step();
    EXPECT_FALSE(panel->activeInHierarchy());
    panel->SetActive(false);
  }
}

// A key may move among the stations outside the panels and among a panel's buttons inside one, but
// never means two things at once.
TEST_F(HotkeysTest, NoKeyIsInTwoRowsThatHoldAtOnce) {
  const std::vector<Hotkey> table = GameHotkeys();
  for (const bool panelOpen : {false, true}) {
    SCOPED_TRACE(panelOpen ? "in a panel" : "outside the panels");
    std::vector<Key> seen;
    for (const Hotkey& row : table) {
      EXPECT_FALSE(row.keys.empty()) << row.label;
      EXPECT_TRUE(row.press) << row.label;
      if (row.scope == (panelOpen ? HotkeyScope::OutsidePanels : HotkeyScope::InPanels)) continue;
      for (const Key key : row.keys) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << KeyText(key) << " in " << row.label;
        seen.push_back(key);
      }
    }
  }
}

// The frame a scene is loaded in runs its components' Start after the input: a key pressed then
// would reach stations that are not wired yet.
TEST_F(HotkeysTest, KeysBeforeTheScenesFirstFrameDoNothing) {
  AddFloor();
  ASSERT_TRUE(SavedGame::Store(test, saved));
  for (const Hotkey& row : GameHotkeys()) {
    for (const Key key : row.keys) {
      SCOPED_TRACE(KeyText(key));
      SavedGame::Load(test);
      test.Press(key);
      test.Step();
      EXPECT_EQ(OpenPanels(), std::vector<std::string>{});
      EXPECT_FALSE(test.Shown(Paths::selection));
    }
  }
}

TEST_F(HotkeysTest, KeysDoNothingWhileTheGameIsPaused) {
  Start();
  test.Pause();
  Press(U'o');
  test.Resume();
  test.Step();
  EXPECT_FALSE(test.Shown(overviewPanel));
}

}  // namespace
