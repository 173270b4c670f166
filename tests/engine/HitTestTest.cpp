// Tests of the hit-test: draw order from the top, what is skipped, and what blocks the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/TapTarget.h"

namespace {

// A square of `size` canvas units centred on (100, 100) of a root without a space.
GameObject& Square(Scene& scene, const char* name, GameObject* parent = nullptr, float size = 100.0f) {
  GameObject& object = scene.CreateObject(name, parent);
  // Canvas y grows downward while local y grows upward, so local (100, -100) lands on canvas point
  // (100, 100). A child gets no position here and so shares its parent's centre, which is what
  // makes parent and child compete for the same point.
  if (!parent) object.localPosition = {100.0f, -100.0f, 0.0f};
  object.AddComponent<RectTransform>().sizeDelta = {size, size};
  return object;
}

Button& ButtonOn(GameObject& object) { return object.AddComponent<Button>(); }

Image& Blocker(GameObject& object) {
  Image& image = object.AddComponent<Image>("dim");
  image.blocksInput = true;
  return image;
}

// What the hit-test reached at `point`: the button's or the blocker's object name, or "".
std::string Reached(const Scene& scene, Vector2 point = {100.0f, 100.0f}) {
  // Nothing but the name comes back, so a case can state its expectation as plain text. Where
  // there is neither a button nor a blocker the result is the empty string, which is how a miss is
  // told from a hit.
  const Hit hit = HitTest(scene, point);
  if (hit.button) return "button " + hit.button->gameObject().name;
  if (hit.blocker) return "blocker " + hit.blocker->name;
  return "";
}

struct HitCase {
  const char* name;
  std::function<void(Scene&)> build;
  std::string expected;
};

// Most cases put a button Under beneath the object being tried. Reaching Under then proves that
// the upper object was passed over, while reaching the upper one proves that it stopped the walk.
TEST(HitTestTest, TheTopmostButtonOrBlockerUnderThePointWins) {
  const HitCase cases[] = {
      {"a later root is drawn over an earlier one",
       [](Scene& s) {
         ButtonOn(Square(s, "First"));
         ButtonOn(Square(s, "Second"));
       },
       "button Second"},
      {"a later sibling is drawn over an earlier one",
       [](Scene& s) {
         GameObject& root = Square(s, "Root");
         ButtonOn(Square(s, "A", &root));
         ButtonOn(Square(s, "B", &root));
       },
       "button B"},
      {"a child is drawn over its parent",
       [](Scene& s) {
         GameObject& root = Square(s, "Root");
         ButtonOn(root);
         ButtonOn(Square(s, "Child", &root));
       },
       "button Child"},
      {"a later sibling's child is over an earlier sibling's",
       [](Scene& s) {
         GameObject& root = Square(s, "Root");
         // A is created before B, so its whole subtree is drawn before B. AChild lies deeper in
         // the tree but is still covered: sibling order decides first, depth only within one
         // branch.
         GameObject& a = Square(s, "A", &root);
         ButtonOn(Square(s, "AChild", &a));
         ButtonOn(Square(s, "B", &root));
       },
       "button B"},
      {"a button that misses the point lets the one under it be hit",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& small = Square(s, "Small");
         // With its centre moved to (300, 300) and a half size of 50, Small covers 250 to 350 on
         // both axes and misses the tested point (100, 100).
         small.localPosition = {300.0f, -300.0f, 0.0f};
         ButtonOn(small);
       },
       "button Under"},
      {"an inactive button is not there",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& hidden = Square(s, "Hidden");
         ButtonOn(hidden);
         hidden.SetActive(false);
       },
       "button Under"},
      {"a button under an inactive parent is not there",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& hidden = Square(s, "Hidden");
         ButtonOn(Square(s, "Child", &hidden));
         // Only the parent is switched off. The child's own flag is untouched, so the walk has to
         // take the state of the ancestors into account.
         hidden.SetActive(false);
       },
       "button Under"},
      {"a disabled button is not there",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         ButtonOn(Square(s, "Off")).SetEnabled(false);
       },
       "button Under"},
      {"a button that is not interactable is still hit, and covers what is under it",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         // Unlike a disabled button, one that is not interactable keeps its place in the walk. A
         // tap on a greyed button must not fall through to whatever lies behind it.
         ButtonOn(Square(s, "Grey")).interactable = false;
       },
       "button Grey"},
      {"an object being destroyed is not there",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& going = Square(s, "Going");
         ButtonOn(going);
         // Destroying is deferred to the end of the frame and no frame runs here, so the object is
         // still in the tree when the walk happens. The walk itself has to leave it out.
         s.Destroy(going);
       },
       "button Under"},
      {"a blocking image stops the walk",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         Blocker(Square(s, "Dim"));
       },
       "blocker Dim"},
      {"a button on a blocking panel is over the panel",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& dim = Square(s, "Dim");
         Blocker(dim);
         // Close is 20 units wide and covers 90 to 110, inside the panel. As a child of Dim it is
         // drawn later, so it is reached before the panel's blocking image.
         ButtonOn(Square(s, "Close", &dim, 20.0f));
       },
       "button Close"},
      {"an image that does not block lets taps through",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         // Neither image sets blocksInput, so the case also fixes the default: a picture lets taps
         // by, whether it has a rectangle, as Art does, or not.
         s.CreateObject("Picture").AddComponent<Image>("picture");
         Square(s, "Art").AddComponent<Image>("art");
       },
       "button Under"},
      {"a disabled blocking image lets taps through",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         Blocker(Square(s, "Dim")).SetEnabled(false);
       },
       "button Under"},
      {"a button without a rectangle is never hit",
       [](Scene& s) {
         ButtonOn(Square(s, "Under"));
         GameObject& bare = s.CreateObject("Bare");
         // The position is that of the squares, so the missing RectTransform is the one thing that
         // keeps this button from being hit.
         bare.localPosition = {100.0f, -100.0f, 0.0f};
         ButtonOn(bare);
       },
       "button Under"},
      {"nothing under the point",
       [](Scene& s) {
         GameObject& away = Square(s, "Away");
         away.localPosition = {400.0f, -400.0f, 0.0f};
         ButtonOn(away);
       },
       ""},
  };
  for (const HitCase& c : cases) {
    // Each case starts from an empty scene, since objects left by an earlier case would lie under
    // the same point. A failure prints the case name and the loop goes on to the next.
    Scene scene;
    c.build(scene);
    EXPECT_EQ(Reached(scene), c.expected) << c.name;
  }
}

TEST(HitTestTest, TheRectangleEdgesDecide) {
  Scene scene;
  ButtonOn(Square(scene, "Square"));  // covers [50, 150) on both axes
  // The low edge belongs to the square and the high edge does not: with centre 100 and half size
  // 50, 50 is in, 149.5 is in and 150 is out. Two buttons that share an edge therefore never both
  // claim a point on it.
  EXPECT_EQ(Reached(scene, {50.0f, 50.0f}), "button Square");
  EXPECT_EQ(Reached(scene, {149.5f, 149.5f}), "button Square");
  EXPECT_EQ(Reached(scene, {150.0f, 100.0f}), "");
  EXPECT_EQ(Reached(scene, {100.0f, 49.5f}), "");
}

// A button near the bottom of a scrolling world, and over it, in a fixed root drawn later, a strip
// along the bottom (a bar) or a dim over the whole canvas (an open panel).
TEST(HitTestTest, AButtonUnderABarIsScrolledOutAndOneUnderAPanelIsNot) {
  for (const bool panel : {false, true}) {
    SCOPED_TRACE(panel ? "under a panel" : "under a bar");
    Scene scene;
    GameObject& world = scene.CreateObject("World");
    Space& space = world.AddComponent<Space>();
    space.pixelsPerUnit = 100.0f;
    space.scrollMax = 5.0f;
    GameObject& buy = scene.CreateObject("Buy", &world);
    // At 100 pixels per unit the button's centre is at (270, 920), and with a height of 60 it
    // spans y 890 to 950. Centring it on a canvas 960 high takes a scroll of 9.2 - 4.8 = 4.4
    // units, which scrollMax allows.
    buy.localPosition = {2.7f, -9.2f, 0.0f};
    buy.AddComponent<RectTransform>().sizeDelta = {100.0f, 60.0f};
    ButtonOn(buy);
    GameObject& fixed = scene.CreateObject("Canvas");
    fixed.AddComponent<Space>().pixelsPerUnit = 100.0f;
    GameObject& cover = scene.CreateObject(panel ? "Dim" : "Bar", &fixed);
    // The bar is centred at y 915 with a height of 90, so it spans 870 to 960 and hides the button
    // completely. The dim is centred at (270, 480) and fills the 540 x 960 canvas.
    cover.localPosition = panel ? Vector3{2.7f, -4.8f, 0.0f} : Vector3{2.7f, -9.15f, 0.0f};
    cover.AddComponent<RectTransform>().sizeDelta = panel ? Vector2{540.0f, 960.0f} : Vector2{540.0f, 90.0f};
    Blocker(cover);

    const TapTarget covered = AimTap(scene, "World/Buy");
    EXPECT_FALSE(covered.ready());
    // Under the bar the button counts as off the canvas, because scrolling can bring it out. Under
    // the panel no scroll position would uncover it, so it is merely covered.
    EXPECT_EQ(covered.offCanvas, !panel) << covered.problem;
    // The call succeeds in both cases, but with the panel up the view stays where it was and the
    // button remains out of reach. That keeps a test from tapping through an open panel.
    ASSERT_TRUE(ScrollIntoView(scene, "World/Buy"));
    EXPECT_EQ(space.scroll > 0.0f, !panel);
    EXPECT_EQ(AimTap(scene, "World/Buy").ready(), !panel);
  }
}

// The hit-test keeps the objects that can catch a point between walks: each change to the tree made
// after a first walk must show in the next one.
TEST(HitTestTest, AWalkSeesEveryChangeMadeSinceThePreviousWalk) {
  struct ChangeCase {
    const char* name;
    // On a scene of the button Under and, over it, the button Top with a picture Art that lets taps by.
    std::function<void(Scene&)> change;
    std::string expected;
  };
  // Moving Under below Top must keep its place on the canvas: if its local (100, -100) were
  // carried over as it is, it would be centred on (200, 200), cover 150 to 250 and miss the point.
  // The last case adds an object that cannot catch a point, which must leave the answer as it was.
  const ChangeCase cases[] = {
      {"the lower root is moved to the top", [](Scene& s) { s.Find("Under")->SetAsLastSibling(); }, "button Under"},
      {"the lower button is moved under the top one",
       [](Scene& s) { s.Find("Under")->SetParent(s.Find("Top")); }, "button Under"},
      {"the top one is to be destroyed at the end of the frame", [](Scene& s) { s.Destroy(*s.Find("Top")); },
       "button Under"},
      {"the top one is hidden", [](Scene& s) { s.Find("Top")->SetActive(false); }, "button Under"},
      {"its button is disabled", [](Scene& s) { s.Find("Top")->GetComponent<Button>()->SetEnabled(false); },
       "button Under"},
      {"a blocking image is added over both", [](Scene& s) { Blocker(Square(s, "Dim")); }, "blocker Dim"},
      {"the picture on the top one starts blocking",
       [](Scene& s) { s.Find("Top/Art")->GetComponent<Image>()->blocksInput = true; }, "blocker Art"},
      {"a button is added to a plain object over both",
       [](Scene& s) { ButtonOn(Square(s, "Plain", s.Find("Top"))); }, "button Plain"},
      {"a label without a rectangle comes and goes", [](Scene& s) { s.CreateObject("Label").SetParent(s.Find("Top")); },
       "button Top"},
  };
  for (const ChangeCase& c : cases) {
    Scene scene;
    ButtonOn(Square(scene, "Under"));
    GameObject& top = Square(scene, "Top");
    ButtonOn(top);
    Square(scene, "Art", &top).AddComponent<Image>("art");
    // This first walk is what fills the kept set of objects. Without it the change would be made
    // before anything was kept, and the case would prove nothing.
    ASSERT_EQ(Reached(scene), "button Top") << c.name;
    c.change(scene);
    EXPECT_EQ(Reached(scene), c.expected) << c.name;
  }
}

TEST(HitTestTest, TwoScenesWalkedInTurnEachAnswerForThemselves) {
  Scene first;
  Scene second;
  ButtonOn(Square(first, "InFirst"));
  ButtonOn(Square(second, "InSecond"));
  // The second round returns to a scene after the other one has been walked. Objects kept for one
  // scene must not answer for the other, even when nothing changed in either.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Reached(first), "button InFirst");
    EXPECT_EQ(Reached(second), "button InSecond");
  }
}

}  // namespace
