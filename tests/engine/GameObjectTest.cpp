// Tests of the scene tree: sibling order, parenting, world transform, activity, lookups, widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/Recorder.h"

namespace {

// Joins the child names in sibling order with no separator. With one-letter names the position of
// a letter in the result equals that child's sibling index, which SiblingOrderMoves relies on.
std::string ChildNames(const GameObject& parent) {
  std::string names;
  for (size_t i = 0; i < parent.childCount(); ++i) names += parent.GetChild(i).name;
  return names;
}

// One move within a parent whose children start as A, B, C, D: move names the child, apply is a
// captureless lambda held as a plain function pointer, and expected is the order afterwards.
struct SiblingCase {
  const char* name;
  const char* move;
  void (*apply)(GameObject&);
  const char* expected;
};

TEST(GameObjectTest, SiblingOrderMoves) {
  // An index means the place the child has after the move, once it has been taken out of the list.
  // A to 2 leaves BCD and goes in before D, giving BCAD. An index past the end, such as 99, makes
  // the child the last one.
  const SiblingCase cases[] = {
      {"index 1", "D", [](GameObject& o) { o.SetSiblingIndex(1); }, "ADBC"},
      {"index forward", "A", [](GameObject& o) { o.SetSiblingIndex(2); }, "BCAD"},
      {"first", "C", [](GameObject& o) { o.SetAsFirstSibling(); }, "CABD"},
      {"last", "A", [](GameObject& o) { o.SetAsLastSibling(); }, "BCDA"},
      {"past the end", "B", [](GameObject& o) { o.SetSiblingIndex(99); }, "ACDB"},
      {"same place", "C", [](GameObject& o) { o.SetSiblingIndex(2); }, "ABCD"},
  };
  for (const auto& c : cases) {
    // A fresh scene for each case, so every move starts from ABCD and not from the previous
    // result.
    Scene scene;
    GameObject& parent = scene.CreateObject("P");
    for (const char* name : {"A", "B", "C", "D"}) scene.CreateObject(name, &parent);
    c.apply(*parent.Find(c.move));
    EXPECT_EQ(ChildNames(parent), c.expected) << c.name;
    // The index an object reports must agree with the place it really has. B moved to 99 sits at
    // the end of ACDB, so both sides are 3.
    EXPECT_EQ(parent.Find(c.move)->GetSiblingIndex(), ChildNames(parent).find(c.move)) << c.name;
  }
}

TEST(GameObjectTest, RootsHaveASiblingOrderToo) {
  Scene scene;
  scene.CreateObject("A");
  scene.CreateObject("B");
  scene.CreateObject("C").SetAsFirstSibling();
  // An assertion that stops the test, because the next line reads roots 0 to 2.
  ASSERT_EQ(scene.rootCount(), 3u);
  EXPECT_EQ(scene.GetRoot(0).name + scene.GetRoot(1).name + scene.GetRoot(2).name, "CAB");
}

// Item starts at world (110, 10). Keeping that place under Right, which sits at (0, 50) with scale
// 2, needs local x = (110 - 0) / 2 = 55 and local y = (10 - 50) / 2 = -20, and local scale 1 / 2 =
// 0.5 keeps its world size.
TEST(GameObjectTest, SetParentAppendsAndKeepsTheWorldPositionUnlessAskedNot) {
  Scene scene;
  GameObject& left = scene.CreateObject("Left");
  left.localPosition = {100.0f, 0.0f, 0.0f};
  GameObject& right = scene.CreateObject("Right");
  right.localPosition = {0.0f, 50.0f, 0.0f};
  right.localScale = {2.0f, 2.0f, 1.0f};
  scene.CreateObject("Existing", &right);
  GameObject& item = scene.CreateObject("Item", &left);
  item.localPosition = {10.0f, 10.0f, 0.0f};

  item.SetParent(&right);
  EXPECT_EQ(item.parent(), &right);
  EXPECT_EQ(item.GetSiblingIndex(), 1u);
  EXPECT_EQ(left.childCount(), 0u);
  EXPECT_TRUE(item.position() == (Vector3{110.0f, 10.0f, 0.0f}));
  EXPECT_FLOAT_EQ(item.localPosition.x, 55.0f);
  EXPECT_FLOAT_EQ(item.localScale.x, 0.5f);

  // With false the local values stay and the world position changes instead: Left's (100, 0) plus
  // the kept (55, -20) gives (155, -20).
  item.SetParent(&left, false);
  EXPECT_FLOAT_EQ(item.localPosition.x, 55.0f);
  EXPECT_TRUE(item.position() == (Vector3{155.0f, -20.0f, 0.0f}));

  // A null parent makes the object a root, appended after the existing ones, and the world
  // position is kept as with any other parent.
  item.SetParent(nullptr);
  EXPECT_EQ(item.parent(), nullptr);
  EXPECT_EQ(&scene.GetRoot(scene.rootCount() - 1), &item);
  EXPECT_TRUE(item.position() == (Vector3{155.0f, -20.0f, 0.0f}));
}

// Arm lands at (10 + 2 * 1, 20 + 3 * 1). For Hand, the scales of the chain are combined first and
// the turn comes after: (1, 0) becomes (2, 0) by Root's scale, then (0, 2) by the quarter turn,
// and added to (12, 23) gives (12, 25). Turning before Root's scale would stretch it by 3 and give
// (12, 26), so the order matters.
TEST(GameObjectTest, WorldPositionAppliesScaleThenRotationThenPositionUpTheChain) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  root.localPosition = {10.0f, 20.0f, 0.0f};
  root.localScale = {2.0f, 3.0f, 1.0f};
  GameObject& arm = scene.CreateObject("Arm", &root);
  arm.localPosition = {1.0f, 1.0f, 0.0f};
  arm.localRotation = 90.0f;
  GameObject& hand = scene.CreateObject("Hand", &arm);
  hand.localPosition = {1.0f, 0.0f, 0.0f};

  EXPECT_TRUE(arm.position() == (Vector3{12.0f, 23.0f, 0.0f}));
  // The arm's frame is turned a quarter and scaled (2, 3): its x axis points along world y, 2 long.
  EXPECT_TRUE(hand.position() == (Vector3{12.0f, 25.0f, 0.0f}));
  EXPECT_FLOAT_EQ(hand.rotation(), 90.0f);

  // Setting a world position has to undo the same chain, so reading it back returns the value that
  // was set.
  hand.SetPosition({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(hand.position() == (Vector3{0.0f, 0.0f, 0.0f}));
}

// A step in the world sees the position that position() gives and lands on the local values that
// SetPosition leaves, bit for bit, under a moved, turned and scaled chain and at a root; a step that
// gives nothing leaves the object alone.
TEST(GameObjectTest, AStepInTheWorldReadsAndSetsThePositionAsPositionAndSetPositionDo) {
  Scene scene;
  // Fractions that floats cannot hold exactly, so a calculation done in another order is likely to
  // round differently and show up in the byte comparison.
  GameObject& root = scene.CreateObject("Root");
  root.localPosition = {10.3f, -20.7f, 0.1f};
  root.localScale = {1.7f, 0.3f, 1.0f};
  GameObject& arm = scene.CreateObject("Arm", &root);
  arm.localPosition = {1.1f, 1.9f, 0.0f};
  arm.localRotation = 33.0f;
  GameObject& stepped = scene.CreateObject("Stepped", &arm);
  GameObject& set = scene.CreateObject("Set", &arm);
  GameObject& loose = scene.CreateObject("Loose");
  GameObject& looseSet = scene.CreateObject("LooseSet");
  const Vector3 target{-3.3f, 7.1f, 0.5f};
  // Each pair shares a parent and a starting place. The first object moves by StepInWorld, the
  // second by position() and SetPosition, and they must stay identical. One pair sits under the
  // transformed chain, the other at the root.
  for (auto [a, b] : {std::pair{&stepped, &set}, std::pair{&loose, &looseSet}}) {
    a->localPosition = b->localPosition = {0.37f, -1.13f, 0.0f};
    // Five steps let a rounding difference carry over into later steps. Both pairs start farther
    // from the target than 5 * 0.9 = 4.5, so no step arrives early and each one really moves the
    // object.
    for (int step = 0; step < 5; ++step) {
      Vector3 seen;
      // The callback receives the current world position and returns the new one. The result of
      // StepInWorld tells whether a position was given.
      const bool moved = a->StepInWorld([&](Vector3 now) -> std::optional<Vector3> {
        seen = now;
        return MoveTowards(now, target, 0.9f);
      });
      EXPECT_TRUE(moved);
      // Read before b takes its own step, while b still stands where a stood when the callback
      // ran.
      const Vector3 expected = b->position();
      // Bytes are compared because == on Vector3 has a tolerance and would accept results that
      // differ in the last bits.
      EXPECT_EQ(std::memcmp(&seen, &expected, sizeof(Vector3)), 0) << a->name << step;
      b->SetPosition(MoveTowards(expected, target, 0.9f));
      EXPECT_EQ(std::memcmp(&a->localPosition, &b->localPosition, sizeof(Vector3)), 0) << a->name << step;
    }
    EXPECT_FALSE(a->localPosition == (Vector3{0.37f, -1.13f, 0.0f})) << "the steps moved it";
  }
  const Vector3 before = stepped.localPosition;
  // An empty optional means no move: the call returns false and the local position stays as it
  // was.
  EXPECT_FALSE(stepped.StepInWorld([](Vector3) { return std::optional<Vector3>{}; }));
  EXPECT_TRUE(stepped.localPosition == before);
}

// Awake does not depend on activity and runs once, when the component is added. OnEnable follows
// at once on an active object. On a hidden one it is held back until the object is activated, and
// Awake is not repeated then.
TEST(GameObjectTest, AwakeAndOnEnableRunInsideAddComponentOnlyEnableWaitsForActivity) {
  Journal journal;  // outlives the scene, which writes to it as it goes
  Scene scene;
  GameObject& shown = scene.CreateObject("Shown");
  shown.AddComponent<Recorder>(journal, "shown");
  EXPECT_EQ(journal, (Journal{"shown:Awake", "shown:OnEnable"}));

  journal.clear();
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(journal, "hidden");
  EXPECT_EQ(journal, (Journal{"hidden:Awake"}));
  hidden.SetActive(true);
  EXPECT_EQ(journal, (Journal{"hidden:Awake", "hidden:OnEnable"}));
}

TEST(GameObjectTest, SetActiveNotifiesOnlyComponentsWhoseHierarchyActivityChanges) {
  Journal journal;  // outlives the scene, which writes to it as it goes
  Scene scene;
  GameObject& panel = scene.CreateObject("Panel");
  GameObject& row = scene.CreateObject("Row", &panel);
  GameObject& hiddenRow = scene.CreateObject("HiddenRow", &panel);
  panel.AddComponent<Recorder>(journal, "panel");
  row.AddComponent<Recorder>(journal, "row");
  hiddenRow.AddComponent<Recorder>(journal, "hiddenRow");
  // HiddenRow is now off by its own flag, so switching Panel off and on never changes its activity
  // in the hierarchy and it must not appear in the journal again.
  hiddenRow.SetActive(false);
  journal.clear();

  // The parent is notified before its child. Row keeps its own flag and is inactive only through
  // Panel, which is why it comes back with Panel below.
  panel.SetActive(false);
  EXPECT_EQ(journal, (Journal{"panel:OnDisable", "row:OnDisable"}));
  EXPECT_FALSE(row.activeInHierarchy());
  EXPECT_TRUE(row.activeSelf());

  journal.clear();
  // Setting the state an object already has notifies nobody.
  panel.SetActive(false);
  EXPECT_TRUE(journal.empty());
  panel.SetActive(true);
  EXPECT_EQ(journal, (Journal{"panel:OnEnable", "row:OnEnable"}));
  EXPECT_FALSE(hiddenRow.activeInHierarchy());

  // Moving under an inactive parent deactivates too.
  journal.clear();
  GameObject& shelf = scene.CreateObject("Shelf");
  shelf.SetActive(false);
  row.SetParent(&shelf);
  EXPECT_EQ(journal, (Journal{"row:OnDisable"}));
}

// A callback runs only when the combined state of component and object changes. Disabling the
// component gives OnDisable. Hiding the object then changes nothing, and neither does enabling the
// component while the object is hidden. Only showing the object makes both true and gives
// OnEnable.
TEST(GameObjectTest, SetEnabledNotifiesAndIsActiveAndEnabledNeedsBoth) {
  Journal journal;  // outlives the scene, which writes to it as it goes
  Scene scene;
  GameObject& object = scene.CreateObject("O");
  Recorder& recorder = object.AddComponent<Recorder>(journal, "o");
  journal.clear();
  recorder.SetEnabled(false);
  object.SetActive(false);
  recorder.SetEnabled(true);
  EXPECT_FALSE(recorder.isActiveAndEnabled());
  EXPECT_EQ(journal, (Journal{"o:OnDisable"}));
  object.SetActive(true);
  EXPECT_TRUE(recorder.isActiveAndEnabled());
  EXPECT_EQ(journal, (Journal{"o:OnDisable", "o:OnEnable"}));
}

// Each path segment is matched against direct children only, so "Canvas/Buy" misses although Buy
// is a grandchild. Scene::Find matches the first segment against the roots, GameObject::Find
// against its own children. A miss or an empty path gives null.
TEST(GameObjectTest, FindWalksChildNamesAndSeesInactiveObjects) {
  Scene scene;
  GameObject& canvas = scene.CreateObject("Canvas");
  GameObject& panel = scene.CreateObject("Panel", &canvas);
  GameObject& buy = scene.CreateObject("Buy", &panel);
  panel.SetActive(false);
  EXPECT_EQ(scene.Find("Canvas/Panel/Buy"), &buy);
  EXPECT_EQ(canvas.Find("Panel/Buy"), &buy);
  EXPECT_EQ(scene.Find("Canvas"), &canvas);
  EXPECT_EQ(scene.Find("Canvas/Buy"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Panel/Buy/More"), nullptr);
  EXPECT_EQ(scene.Find("Nothing"), nullptr);
  EXPECT_EQ(canvas.Find(""), nullptr);
}

// World/Stack holds Floor, Sign, Floor, Floor (each Floor with a Tap) and a child literally named
// "Odd[x]"; a second root is also called World.
TEST(GameObjectTest, FindPicksTheNthOfSiblingsWithOneName) {
  Scene scene;
  GameObject& world = scene.CreateObject("World");
  GameObject& stack = scene.CreateObject("Stack", &world);
  // The position in both vectors is the number a path uses: floors[1] is "Floor[1]" although it is
  // the third child of Stack.
  std::vector<GameObject*> floors, taps;
  for (const char* name : {"Floor", "Sign", "Floor", "Floor"}) {
    GameObject& child = scene.CreateObject(name, &stack);
    if (child.name == "Floor") {
      floors.push_back(&child);
      taps.push_back(&scene.CreateObject("Tap", &child));
    }
  }
  GameObject& odd = scene.CreateObject("Odd[x]", &stack);
  GameObject& secondWorld = scene.CreateObject("World");
  struct Case {
    const char* path;
    GameObject* expected;
  };
  // Numbers count from zero among siblings of the same name, and a segment without one means the
  // first. Past the last match the result is null, even when more segments follow. The number
  // applies to roots as well, and World[1] has no Stack because only the first World does.
  const Case cases[] = {
      {"World/Stack/Floor", floors[0]},
      {"World/Stack/Floor[0]", floors[0]},
      {"World/Stack/Floor[1]", floors[1]},  // the Sign between does not count
      {"World/Stack/Floor[2]/Tap", taps[2]},
      {"World/Stack/Floor[1]/Tap[0]", taps[1]},
      {"World/Stack/Floor[3]", nullptr},
      {"World/Stack/Floor[3]/Tap", nullptr},
      {"World/Stack/Sign[1]", nullptr},
      {"World/Stack/Floor[]", nullptr},
      {"World/Stack/Floor[-1]", nullptr},
      {"World/Stack/Floor[1x]", nullptr},
      {"World/Stack/Odd[x]", &odd},  // brackets without a number are part of the name
      {"World[1]", &secondWorld},
      {"World[1]/Stack", nullptr},
      {"World[2]", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(scene.Find(c.path), c.expected) << c.path;
  EXPECT_EQ(world.Find("Stack/Floor[2]"), floors[2]);
  EXPECT_EQ(stack.Find("Floor[1]/Tap"), taps[1]);
  EXPECT_EQ(stack.Find("Floor[9]"), nullptr);
  // Path names the n-th only where an earlier sibling shares the name, and Find reads it back.
  EXPECT_EQ(taps[2]->Path(), "World/Stack/Floor[2]/Tap");
  EXPECT_EQ(floors[0]->Path(), "World/Stack/Floor");
  EXPECT_EQ(stack.Find("Sign")->Path(), "World/Stack/Sign");
  EXPECT_EQ(secondWorld.Path(), "World[1]");
  // Covers a first sibling written without a number, numbered ones, a name with literal brackets
  // and a numbered root.
  for (GameObject* object : {taps[0], taps[1], taps[2], &odd, &secondWorld}) EXPECT_EQ(scene.Find(object->Path()), object);
}

// GetComponent looks at the object itself, GetComponentInChildren also below it, and
// FindObjectOfType through the whole scene, where FirstChild comes before Second.
TEST(GameObjectTest, ComponentLookupsSkipInactiveAndDestroyedObjects) {
  Scene scene;
  GameObject& first = scene.CreateObject("First");
  GameObject& firstChild = scene.CreateObject("FirstChild", &first);
  GameObject& second = scene.CreateObject("Second");
  Text& hiddenText = firstChild.AddComponent<Text>();
  Text& secondText = second.AddComponent<Text>();
  EXPECT_EQ(first.GetComponent<Text>(), nullptr);
  EXPECT_EQ(first.GetComponentInChildren<Text>(), &hiddenText);
  EXPECT_EQ(scene.FindObjectOfType<Text>(), &hiddenText);
  EXPECT_EQ(scene.FindObjectOfType<Component>(), &hiddenText);

  firstChild.SetActive(false);
  EXPECT_EQ(first.GetComponentInChildren<Text>(), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Text>(), &secondText);
  // Asking the object directly still works while it is inactive; only the searches skip it.
  EXPECT_EQ(firstChild.GetComponent<Text>(), &hiddenText);

  // The destroyed object drops out of searches at once, without a frame in between. The other Text
  // is still inactive, so nothing is left to find.
  scene.Destroy(second);
  EXPECT_EQ(scene.FindObjectOfType<Text>(), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Image>(), nullptr);
}

// A lookup finds the first component of the class or of one derived from it; for a class that
// allows no derived ones (RectTransform) the first of exactly that class, past the others.
TEST(GameObjectTest, GetComponentFindsTheFirstOfTheClassOrOfADerivedOne) {
  class Base : public Component {};
  class Derived : public Base {};
  Scene scene;
  GameObject& object = scene.CreateObject("Object");
  EXPECT_EQ(object.GetComponent<RectTransform>(), nullptr);
  object.AddComponent<Text>();
  // Added before the plain Base, so a lookup for Base meets the Derived first. With the order
  // swapped, the checks on Base below would fail.
  Derived& derived = object.AddComponent<Derived>();
  RectTransform& rect = object.AddComponent<RectTransform>();
  // A second one, to show that the lookup returns the earlier of two exact matches.
  object.AddComponent<RectTransform>();
  Base& base = object.AddComponent<Base>();
  EXPECT_EQ(object.GetComponent<RectTransform>(), &rect);
  EXPECT_EQ(object.GetComponent<Base>(), &derived);
  EXPECT_EQ(object.GetComponent<Derived>(), &derived);
  // The match does not work the other way: a plain Base is no Derived.
  EXPECT_EQ(scene.CreateObject("Other").AddComponent<Base>().gameObject().GetComponent<Derived>(), nullptr);
  EXPECT_NE(&base, object.GetComponent<Base>());
  EXPECT_EQ(object.GetComponent<Image>(), nullptr);
}

TEST(GameObjectTest, InstantiateRunsTheNamedBuilderUnderTheParent) {
  Scene scene;
  GameObject& list = scene.CreateObject("List");
  // The return type has to be spelled out, because a lambda that deduces it would return a
  // GameObject by value instead of a reference to the row in the scene.
  scene.RegisterTemplate("Row", [](Scene& s, GameObject* parent) -> GameObject& {
    GameObject& row = s.CreateObject("Row", parent);
    s.CreateObject("Label", &row).AddComponent<Text>("row");
    return row;
  });
  EXPECT_TRUE(scene.HasTemplate("Row"));
  EXPECT_FALSE(scene.HasTemplate("Coin"));
  GameObject& a = scene.Instantiate("Row", &list);
  // The builder runs again on every call, so the two rows are separate objects although they share
  // a name.
  GameObject& b = scene.Instantiate("Row", &list);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(list.childCount(), 2u);
  EXPECT_EQ(b.parent(), &list);
  EXPECT_EQ(b.Find("Label")->GetComponent<Text>()->GetText(), "row");
}

TEST(WidgetTest, TextRevisionCountsRealChanges) {
  Scene scene;
  Text& text = scene.CreateObject("T").AddComponent<Text>();
  // The count is compared with this reading, so the test does not depend on where a new Text
  // starts.
  const uint64_t start = text.revision();
  text.SetText("<color=#FF0000FF>12</color>");
  // The same string again is no change and leaves the revision alone. The tags count as ordinary
  // characters and come back from GetText as given.
  text.SetText("<color=#FF0000FF>12</color>");
  EXPECT_EQ(text.revision(), start + 1);
  EXPECT_EQ(text.GetText(), "<color=#FF0000FF>12</color>");
  text.SetText("13");
  EXPECT_EQ(text.revision(), start + 2);
}

// NaN has to be handled on purpose, since it compares false with both limits and would slip
// through an ordinary clamp. It follows the case that leaves 1, so reading 0 shows that it is
// stored as 0 and not just ignored.
TEST(WidgetTest, ImageFillAmountIsClamped) {
  const struct {
    float given;
    float kept;
  } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
  Image image;
  for (const auto& c : cases) {
    image.SetFillAmount(c.given);
    EXPECT_EQ(image.fillAmount(), c.kept) << c.given;
  }
}

TEST(WidgetTest, ButtonRunsListenersInOrderOnlyWhenItCanBeClicked) {
  Scene scene;
  GameObject& object = scene.CreateObject("Buy");
  Button& button = object.AddComponent<Button>();
  std::string clicks;
  button.AddListener([&] { clicks += "a"; });
  button.AddListener([&] {
    clicks += "b";
    // Adds to the listener list while Click is running through it. The new listener must wait for
    // a later click, so this one yields "ab" without "late".
    button.AddListener([&] { clicks += "late"; });
  });

  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, "ab");

  // The three conditions are broken one at a time, each restored before the next, so every false
  // result has a single cause.
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  button.interactable = true;
  button.SetEnabled(false);
  EXPECT_FALSE(button.Click());
  button.SetEnabled(true);
  object.SetActive(false);
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, "ab");

  object.SetActive(true);
  button.RemoveAllListeners();
  // The result says that the button could be clicked, not that a listener ran: with an empty list
  // it is still true.
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, "ab");
}

// The distance from (0, 0) to (3, 4) is 5, so a step of 1 covers a fifth of each component: (0.6,
// 0.8). A step of 5 reaches the target, which is compared exactly because arriving must leave no
// rounding rest.
TEST(VectorTest, MoveTowardsNeverOvershootsAndSamePointHasATolerance) {
  const Vector3 from{0.0f, 0.0f, 0.0f};
  const Vector3 to{3.0f, 4.0f, 0.0f};
  const Vector3 step = MoveTowards(from, to, 1.0f);
  EXPECT_FLOAT_EQ(step.x, 0.6f);
  EXPECT_FLOAT_EQ(step.y, 0.8f);
  const Vector3 arrived = MoveTowards(from, to, 5.0f);
  EXPECT_EQ(arrived.x, 3.0f);
  EXPECT_EQ(arrived.y, 4.0f);
  // With no distance left, dividing by it would give NaN, which equals nothing, so this case must
  // return the target itself.
  EXPECT_TRUE(MoveTowards(to, to, 1.0f) == to);

  // The tolerance lies between these two: a difference of 0.000009 counts as the same point,
  // 0.00002 does not.
  EXPECT_TRUE((Vector3{1.0f, 0.0f, 0.0f}) == (Vector3{1.000009f, 0.0f, 0.0f}));
  EXPECT_FALSE((Vector3{1.0f, 0.0f, 0.0f}) == (Vector3{1.00002f, 0.0f, 0.0f}));
}

}  // namespace
