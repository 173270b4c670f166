// The meta panels' table played in the game scene: every row's button and hotkey open its panel, the
// frame's close shuts it, and the bars carry the buttons and captions the table gives.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Key.h"
#include "scenes/PanelParts.h"
#include "scenes/PanelRegistry.h"
#include "scenes/Paths.h"
#include "tests/scenes/GameSceneTest.h"

namespace {

// Walks the rows of MetaPanels() against a running scene, so a row added to the table is covered
// without a new test. The first test drives each row by button, frame close, hotkey and Escape;
// the second compares each button's parent and caption with its row. A panel must be hidden when
// its turn comes, and each pass leaves its own panel shut again.
class PanelRegistryTest : public GameSceneTest {};

TEST_F(PanelRegistryTest, EveryRowsButtonAndKeyOpenItsPanelAndTheFramesCloseShutsIt) {
  Start();
  for (const PanelRow& row : MetaPanels()) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(test.Shown(row.panel));
    ASSERT_TRUE(test.Tap(row.opener));
    test.Step();
    EXPECT_TRUE(test.Shown(row.panel));
    ASSERT_TRUE(test.Tap(row.panel / PanelParts::frameClose));
    test.Step();
    EXPECT_FALSE(test.Shown(row.panel));
    test.Press(Key::Typed(row.hotkey));
    test.Step();
    EXPECT_TRUE(test.Shown(row.panel)) << "its hotkey taps the same button";
    test.Press(Key::Named(Key::Name::Escape));
    test.Step();
    EXPECT_FALSE(test.Shown(row.panel));
  }
}

TEST_F(PanelRegistryTest, TheButtonsStandWhereTheTableSaysWithTheirCaptions) {
  Start();
  size_t onTheBar = 0;
  for (const PanelRow& row : MetaPanels()) {
    SCOPED_TRACE(row.name);
    const GameObject* button = test.scene().Find(row.opener);
    ASSERT_NE(button, nullptr);
    const bool barSlot = std::holds_alternative<Layout::BarSlot>(row.place);
    // A bar slot puts the button directly under the bottom bar; with another kind of place, the
    // parent is the one in the opener's own path.
    EXPECT_EQ(button->parent()->Path(), barSlot ? Paths::bottomBar.text : row.opener.parent());
    onTheBar += barSlot ? 1 : 0;
    if (!row.caption.empty()) {
      EXPECT_EQ(test.Label(row.opener / "Caption"), row.caption);
    }
  }
  EXPECT_EQ(test.scene().Find(Paths::bottomBar)->childCount(), onTheBar) << "the bar holds the table's buttons and nothing else";
  // Adding or removing a bar row needs Layout::barSlots changed with it.
  EXPECT_EQ(onTheBar, static_cast<size_t>(Layout::barSlots));
}

}  // namespace
