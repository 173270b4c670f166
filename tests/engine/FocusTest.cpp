// Tests of the keyboard focus: which panel is on top, which of its buttons can be focused and in what
// order, and how the focus keys move and wrap around.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"

namespace {

// A full-canvas dim that blocks input, as a panel opens: a root without a space, stretched.
GameObject& Dim(Scene& scene, const char* name) {
  GameObject& dim = scene.CreateObject(name);
  dim.AddComponent<RectTransform>().FillParent();
  dim.AddComponent<Image>("dim").blocksInput = true;
  return dim;
}

// A button of `size` canvas units centred on canvas point (x, y) of the full-canvas `parent`.
Button& ButtonAt(Scene& scene, GameObject& parent, const char* name, float x, float y, Vector2 size = {80.0f, 40.0f}) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.localPosition = {x - Space::canvasWidth / 2.0f, Space::canvasHeight / 2.0f - y, 0.0f};
  object.AddComponent<RectTransform>().sizeDelta = size;
  return object.AddComponent<Button>();
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* object : objects) names.push_back(object->name);
  return names;
}

// A panel laid out as a grid of two rows under a close button, added in a jumbled order; the second
// row's buttons sit a little lower or higher than each other, as hand-placed buttons do.
class FocusTest : public testing::Test {
 protected:
  FocusTest() {
    ButtonAt(scene, panel, "Buy", 400, 500);
    ButtonAt(scene, panel, "Wide", 270, 300, {300.0f, 60.0f});
    ButtonAt(scene, panel, "Left", 100, 505);
    ButtonAt(scene, panel, "Close", 500, 40, {50.0f, 50.0f}).cancel = true;
    ButtonAt(scene, panel, "Middle", 250, 495);
  }
  GameObject* At(const char* name) { return scene.Find(std::string("Panel/") + name); }
  std::string Move(const char* from, FocusMove move) {
    const GameObject* to = NextFocus(FocusOrder(scene, panel), At(from), move);
    return to ? to->name : "<none>";
  }

  Scene scene;
  GameObject& under = Dim(scene, "Under");
  GameObject& panel = Dim(scene, "Panel");
};

TEST_F(FocusTest, TheOrderReadsRowsTopToBottomAndEachRowLeftToRight) {
  EXPECT_EQ(Names(FocusOrder(scene, panel)), (std::vector<std::string>{"Close", "Wide", "Left", "Middle", "Buy"}));
}

TEST_F(FocusTest, TheTopmostOpenDimIsThePanelAndABarIsNone) {
  EXPECT_EQ(TopmostPanel(scene), &panel);
  panel.SetActive(false);
  EXPECT_EQ(TopmostPanel(scene), &under);
  under.GetComponent<Image>()->blocksInput = false;
  EXPECT_EQ(TopmostPanel(scene), nullptr) << "an image that lets taps through is no panel";
  // A strip along the bottom blocks taps but leaves the middle of the canvas free.
  GameObject& bar = scene.CreateObject("Bar");
  bar.localPosition = {Space::canvasWidth / 2.0f, -Space::canvasHeight + 45.0f, 0.0f};
  bar.AddComponent<RectTransform>().sizeDelta = {Space::canvasWidth, 90.0f};
  bar.AddComponent<Image>("bar").blocksInput = true;
  EXPECT_EQ(TopmostPanel(scene), nullptr);
}

TEST_F(FocusTest, OnlyButtonsAPlayerCanReachAreFocused) {
  At("Buy")->GetComponent<Button>()->interactable = false;  // reached, though a press does nothing
  At("Middle")->SetActive(false);
  At("Left")->GetComponent<Button>()->SetEnabled(false);
  // A blocking card over the wide button, inside the panel.
  GameObject& card = scene.CreateObject("Card", &panel);
  card.localPosition = {0.0f, Space::canvasHeight / 2.0f - 300.0f, 0.0f};
  card.AddComponent<RectTransform>().sizeDelta = {400.0f, 100.0f};
  card.AddComponent<Image>("card").blocksInput = true;
  EXPECT_EQ(Names(FocusOrder(scene, panel)), (std::vector<std::string>{"Close", "Buy"}));
  EXPECT_EQ(Names(FocusOrder(scene, under)), std::vector<std::string>{}) << "the panel covers what lies under it";
}

TEST_F(FocusTest, TheFocusStartsOnTheFirstButtonThatIsNoCancel) {
  const std::vector<GameObject*> order = FocusOrder(scene, panel);
  EXPECT_EQ(FirstFocus(order), At("Wide"));
  EXPECT_EQ(FirstFocus({At("Close")}), At("Close")) << "a panel with nothing but a close focuses it";
  EXPECT_EQ(FirstFocus({}), nullptr);
  EXPECT_EQ(NextFocus(order, nullptr, FocusMove::Next), At("Wide")) << "from nowhere, the first";
}

TEST_F(FocusTest, EveryMoveWrapsAroundAtEitherEnd) {
  const struct {
    const char* from;
    FocusMove move;
    const char* to;
  } cases[] = {
      {"Close", FocusMove::Next, "Wide"},      {"Middle", FocusMove::Next, "Buy"},
      {"Buy", FocusMove::Next, "Close"},       {"Close", FocusMove::Previous, "Buy"},
      {"Left", FocusMove::Previous, "Wide"},   {"Wide", FocusMove::RowDown, "Middle"},
      {"Buy", FocusMove::RowUp, "Wide"},       {"Left", FocusMove::RowDown, "Close"},
      {"Close", FocusMove::RowUp, "Buy"},      {"Close", FocusMove::RowDown, "Wide"},
      {"Middle", FocusMove::RowUp, "Wide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    EXPECT_EQ(Move(c.from, c.move), c.to);
  }
}

TEST_F(FocusTest, ButtonsOffTheCanvasOfAScrollingRootAreFocusedToBeScrolledTo) {
  GameObject& list = scene.CreateObject("List");
  Space& space = list.AddComponent<Space>();
  space.scrollMax = 2000.0f;
  list.AddComponent<RectTransform>().FillParent();
  list.AddComponent<Image>("dim").blocksInput = true;
  ButtonAt(scene, list, "Shown", 270, 400);
  ButtonAt(scene, list, "Below", 270, 1500);
  EXPECT_EQ(TopmostPanel(scene), &list);
  EXPECT_EQ(Names(FocusOrder(scene, list)), (std::vector<std::string>{"Shown", "Below"}));
}

}  // namespace
