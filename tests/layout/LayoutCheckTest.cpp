// The layout check catches what is planted in a real state of the game, and only that: a label over
// another, a white label on a cream panel, a label that passes its panel's edge.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Paths.h"
#include "scenes/Theme.h"
#include "tests/layout/GameStates.h"
#include "tests/layout/LayoutCheck.h"

namespace {

constexpr ScenePath cashLabel = Paths::wallet;
const std::string settingsTitle = Paths::settings / "Title";
const std::string settingsPanel = Paths::settings / "Panel";

std::string Listed(const std::vector<LayoutFinding>& findings) {
  std::string all;
  for (const LayoutFinding& finding : findings) all += "\n  " + ToString(finding);
  return all;
}

// Plain letters that read on anything: white in a black outline.
void Legible(Text& text) {
  text.color = Theme::onDark.body;
  text.outlineColor = Theme::outline;
  text.outlineWidth = 2.0f;
}

class LayoutCheckTest : public testing::Test {
 protected:
  Text& TextAt(GameRun& run, std::string_view path) {
    GameObject* object = run.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return *text;
  }
};

TEST_F(LayoutCheckTest, ALabelPlantedOverAnotherIsTheOneNewOverlap) {
  GameRun run(Start::MidGame);
  Text& target = TextAt(run, cashLabel);
  Legible(target);
  const std::vector<LayoutFinding> before = CheckLayout(run.scene(), GameArt());

  GameObject& source = target.gameObject();
  GameObject& planted = run.scene().CreateObject("Planted", source.parent());
  if (const RectTransform* from = source.GetComponent<RectTransform>()) {
    RectTransform& rect = planted.AddComponent<RectTransform>();
    rect.anchorMin = from->anchorMin;
    rect.anchorMax = from->anchorMax;
    rect.sizeDelta = from->sizeDelta;
    rect.pivot = from->pivot;
  }
  planted.localPosition = source.localPosition;
  Text& text = planted.AddComponent<Text>(target.GetText(), target.fontSize);
  Legible(text);
  const std::vector<LayoutFinding> added = NewFindings(before, CheckLayout(run.scene(), GameArt()));
  ASSERT_EQ(added.size(), 1u) << Listed(added);
  EXPECT_EQ(added[0].kind, LayoutFinding::Kind::Overlap);
  EXPECT_EQ(added[0].paths, source.Path() + " & " + planted.Path()) << Listed(added);
}

TEST_F(LayoutCheckTest, AWhiteLabelOnTheCreamPanelIsTheOneNewContrastFinding) {
  GameRun run(Start::MidGame);
  ASSERT_TRUE(run.Tap({Paths::settingsButton}));
  Text& title = TextAt(run, settingsTitle);
  title.color = Theme::onLight.title;
  title.outlineColor = {};
  const std::vector<LayoutFinding> before = CheckLayout(run.scene(), GameArt());

  title.color = {1.0f, 1.0f, 1.0f, 1.0f};
  const std::vector<LayoutFinding> added = NewFindings(before, CheckLayout(run.scene(), GameArt()));
  ASSERT_EQ(added.size(), 1u) << Listed(added);
  EXPECT_EQ(added[0].kind, LayoutFinding::Kind::Contrast);
  EXPECT_EQ(added[0].paths, settingsTitle);
  EXPECT_NE(added[0].numbers.find("#FFFFFF on #FDF2E9"), std::string::npos) << added[0].numbers;
}

TEST_F(LayoutCheckTest, ALabelMovedAcrossItsPanelsEdgeIsTheOneNewSpill) {
  GameRun run(Start::MidGame);
  ASSERT_TRUE(run.Tap({Paths::settingsButton}));
  Text& title = TextAt(run, settingsTitle);
  Legible(title);
  const std::vector<LayoutFinding> before = CheckLayout(run.scene(), GameArt());

  // The title is centred on its point: put that point on the panel's top edge, which lies inside the
  // canvas.
  GameObject& object = title.gameObject();
  object.localPosition.y += DrawnRect(object).y - DrawnRect(*run.scene().Find(settingsPanel)).y;
  const std::vector<LayoutFinding> added = NewFindings(before, CheckLayout(run.scene(), GameArt()));
  ASSERT_EQ(added.size(), 1u) << Listed(added);
  EXPECT_EQ(added[0].kind, LayoutFinding::Kind::Spill);
  EXPECT_EQ(added[0].paths, std::string(settingsTitle) + " & " + settingsPanel);
}

TEST_F(LayoutCheckTest, ANameTooLongForItsRectangleIsTheOneNewCut) {
  GameRun run(Start::MidGame);
  ASSERT_TRUE(run.Tap({Paths::settingsButton}));
  Text& title = TextAt(run, settingsTitle);
  const std::vector<LayoutFinding> before = CheckLayout(run.scene(), GameArt());

  // A name in a rectangle a third of its width: even at its smallest size it ends in an ellipsis.
  title.gameObject().AddComponent<RectTransform>().sizeDelta = {DrawnRect(*run.scene().Find(settingsPanel)).width / 3.0f, 40.0f};
  title.singleLine = true;
  title.SetText("Settings of the whole tower");
  const std::vector<LayoutFinding> added = NewFindings(before, CheckLayout(run.scene(), GameArt()));
  ASSERT_EQ(added.size(), 1u) << Listed(added);
  EXPECT_EQ(added[0].kind, LayoutFinding::Kind::Cut);
  EXPECT_EQ(added[0].paths, settingsTitle);
}

}  // namespace
