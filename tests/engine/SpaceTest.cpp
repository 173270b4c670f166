// Tests of the roots' spaces and of the rectangles objects are drawn and tapped in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"

namespace {

// Checks how positions in a tree of objects become rectangles on a canvas of 540 by 960 whose y
// runs downwards. Small helpers build a scrolled world root and sized objects; the tests place
// objects under them, ask for the drawn rectangle and compare it with one worked out by hand, or
// with the same question asked in another order. The last tests take the space's range and its
// two-way mapping, and the rectangle's edges, on their own. This helper prints a rectangle for the
// failure messages.
std::string Describe(const CanvasRect& rect) {
  return "{" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
         std::to_string(rect.height) + "}";
}

// Returns the new component so that a caller can go on to set its pivot or anchors; those left
// alone keep their defaults, which the cases below rely on being centred.
RectTransform& Rect(GameObject& object, Vector2 size) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.sizeDelta = size;
  return rect;
}

// A world root of 100 canvas units per unit, as the game's stack and canvas roots declare.
GameObject& World(Scene& scene, float scroll = 0.0f) {
  GameObject& root = scene.CreateObject("World");
  Space& space = root.AddComponent<Space>();
  space.pixelsPerUnit = 100.0f;
  // Set before the scroll call, which keeps its result inside the range in force at that moment.
  // It must stay above the largest scroll a test asks for, 9.9.
  space.scrollMax = 10.0f;
  space.ScrollTo(scroll);
  return root;
}

// The build step is a function rather than a finished object so that each case can fill a scene of
// its own. The reference it returns is good as long as that scene lives.
struct RectCase {
  const char* name;
  // Builds the scene and returns the object whose rectangle is checked.
  std::function<GameObject&(Scene&)> build;
  CanvasRect expected;
};

TEST(SpaceTest, DrawnRectPlacesPlainAnchoredStretchedScaledAndScrolledObjects) {
  const RectCase cases[] = {
      {"no RectTransform: an empty rectangle at the position, canvas units in a root without a space",
       [](Scene& s) -> GameObject& {
         // With no space on its root, one unit is one canvas unit and just the sign of y flips:
         // -20 becomes 20.
         GameObject& o = s.CreateObject("O");
         o.localPosition = {10.0f, -20.0f, 0.0f};
         return o;
       },
       {10.0f, 20.0f, 0.0f, 0.0f}},
      {"world units through the root's space, centred on the pivot",
       [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateObject("O", &World(s));
         // The position maps to (100, 200); half the size of 60 by 30 is taken off, giving (70,
         // 185).
         o.localPosition = {1.0f, -2.0f, 0.0f};
         Rect(o, {60.0f, 30.0f});
         return o;
       },
       {70.0f, 185.0f, 60.0f, 30.0f}},
      {"a top-left pivot puts the corner on the position",
       [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateObject("O", &World(s));
         o.localPosition = {1.0f, -2.0f, 0.0f};
         // Pivots count y upwards, so (0, 1) is the top left corner and nothing is taken off the
         // position.
         Rect(o, {60.0f, 30.0f}).pivot = {0.0f, 1.0f};
         return o;
       },
       {100.0f, 200.0f, 60.0f, 30.0f}},
      {"an ancestor's scale grows the size and moves the position",
       [](Scene& s) -> GameObject& {
         GameObject& group = s.CreateObject("Group", &World(s));
         // The position doubles to (2, -4), canvas (200, 400), and the size to 120 by 60, so the
         // corner is at (200 - 60, 400 - 30) = (140, 370).
         group.localScale = {2.0f, 2.0f, 1.0f};
         GameObject& o = s.CreateObject("O", &group);
         o.localPosition = {1.0f, -2.0f, 0.0f};
         Rect(o, {60.0f, 30.0f});
         return o;
       },
       {140.0f, 370.0f, 120.0f, 60.0f}},
      {"a mirrored object keeps a rectangle of positive size",
       [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateObject("O", &World(s));
         o.localPosition = {1.0f, -2.0f, 0.0f};
         // The mirrored width runs from 130 back to 70; the rectangle still starts at the smaller
         // x.
         o.localScale = {-1.0f, 1.0f, 1.0f};
         Rect(o, {60.0f, 30.0f});
         return o;
       },
       {70.0f, 185.0f, 60.0f, 30.0f}},
      {"scrolling three units down the stack moves everything up by 300",
       [](Scene& s) -> GameObject& {
         // At y -5 the object would be centred on 500; the scroll of 3 units takes off 300, which
         // leaves 200 and a top edge at 185.
         GameObject& o = s.CreateObject("O", &World(s, 3.0f));
         o.localPosition = {1.0f, -5.0f, 0.0f};
         Rect(o, {60.0f, 30.0f});
         return o;
       },
       {70.0f, 185.0f, 60.0f, 30.0f}},
      {"a stretched root covers the canvas",
       [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateObject("O");
         o.AddComponent<RectTransform>().FillParent();
         return o;
       },
       {0.0f, 0.0f, 540.0f, 960.0f}},
      {"anchored to the parent's top-right corner, moved in by the position",
       [](Scene& s) -> GameObject& {
         GameObject& root = s.CreateObject("Root");
         root.AddComponent<RectTransform>().FillParent();
         GameObject& o = s.CreateObject("O", &root);
         // The parent's corner is (540, 0), so 10 left and 10 down puts the object's own top right
         // corner at (530, 10), and its left edge at 530 - 80 = 450.
         o.localPosition = {-10.0f, -10.0f, 0.0f};
         RectTransform& rect = Rect(o, {80.0f, 40.0f});
         rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
         rect.pivot = {1.0f, 1.0f};
         return o;
       },
       {450.0f, 10.0f, 80.0f, 40.0f}},
      {"centre-anchored inside the parent: the position is relative to the parent's centre",
       [](Scene& s) -> GameObject& {
         GameObject& root = s.CreateObject("Root");
         root.AddComponent<RectTransform>().FillParent();
         GameObject& o = s.CreateObject("O", &root);
         // From the parent's centre (270, 480), 220 right and 430 up is (490, 50); less half of 72
         // gives (454, 14).
         o.localPosition = {220.0f, 430.0f, 0.0f};
         Rect(o, {72.0f, 72.0f});
         return o;
       },
       {454.0f, 14.0f, 72.0f, 72.0f}},
      {"stretched over the parent's lower half, less a margin",
       [](Scene& s) -> GameObject& {
         GameObject& root = s.CreateObject("Root");
         root.AddComponent<RectTransform>().FillParent();
         GameObject& o = s.CreateObject("O", &root);
         // On stretched anchors the size is added to the anchored area: the lower half is 540 by
         // 480 from y 480, and -20 each way leaves 520 by 460 with a margin of 10 on every side.
         RectTransform& rect = Rect(o, {-20.0f, -20.0f});
         rect.anchorMin = {0.0f, 0.0f};
         rect.anchorMax = {1.0f, 0.5f};
         return o;
       },
       {10.0f, 490.0f, 520.0f, 460.0f}},
      {"inside a rectangle of a scrolled world, the offset is in world units",
       [](Scene& s) -> GameObject& {
         GameObject& parent = s.CreateObject("Parent", &World(s, 1.0f));
         parent.localPosition = {2.0f, -3.0f, 0.0f};
         Rect(parent, {100.0f, 100.0f});
         GameObject& o = s.CreateObject("O", &parent);
         // The parent's centre is (200, 300 - 100) = (200, 200). Half a world unit adds 50, not
         // 0.5, so the object's centre is at x 250.
         o.localPosition = {0.5f, 0.0f, 0.0f};
         Rect(o, {20.0f, 20.0f});
         return o;
       },
       {240.0f, 190.0f, 20.0f, 20.0f}},
  };
  for (const RectCase& c : cases) {
    // A new scene for each case keeps the roots and scrolls of earlier ones out of it.
    Scene scene;
    const CanvasRect drawn = DrawnRect(c.build(scene));
    EXPECT_EQ(drawn, c.expected) << c.name << ": got " << Describe(drawn) << ", expected " << Describe(c.expected);
  }
}

// A floor's band and a button laid out so that the button's lower edge is the band's centre line:
// whatever float noise the scroll brings, the centre belongs to the band, never to the button.
TEST(SpaceTest, EdgesLaidOutToMeetStillMeetAfterScrolling) {
  for (const float scroll : {0.0f, 0.7f, 2.8f, 4.9f, 7.3f, 9.9f}) {
    Scene scene;
    GameObject& world = World(scene, scroll);
    GameObject& floor = scene.CreateObject("Floor", &world);
    // Moving the floor down by twice the scroll makes the canvas position change with the scroll,
    // so different floats are rounded each time. The band's centre lands on 360 + 100 * scroll,
    // for example 430 at 0.7.
    floor.localPosition = {0.0f, -4.6f - 2.0f * scroll, 0.0f};
    GameObject& band = scene.CreateObject("Band", &floor);
    band.localPosition = {2.7f, 1.0f, 0.0f};
    Rect(band, {540.0f, 200.0f});
    GameObject& button = scene.CreateObject("Button", &floor);
    // The button's centre is 30 above the band's centre and its half height is 30, so its lower
    // edge is that line. In x it spans 250..310 around the band's 270, so y alone decides the hit.
    button.localPosition = {2.8f, 1.3f, 0.0f};
    Rect(button, {60.0f, 60.0f});
    const CanvasRect buttonRect = DrawnRect(button);
    // Compared exactly, without a tolerance: a difference in the last bit could put the centre
    // inside the button.
    EXPECT_EQ(buttonRect.y + buttonRect.height, DrawnRect(band).Centre().y) << "scroll " << scroll;
    EXPECT_FALSE(buttonRect.Contains(DrawnRect(band).Centre())) << "scroll " << scroll;
  }
}

// Every object of a tree with frames, plain groups, scales, a rotation and a scrolled space, asked
// for top-down, bottom-up and jumping between roots: the shared ancestors' placements give each the
// rectangle DrawnRect gives it alone.
TEST(SpaceTest, RectanglesAskedForInTurnAreEachDrawnRect) {
  Scene scene;
  GameObject& world = World(scene, 3.5f);
  std::vector<GameObject*> objects{&world};
  for (int floor = 0; floor < 3; ++floor) {
    GameObject& group = scene.CreateObject("Floor", &world);
    group.localPosition = {0.5f * floor, -2.0f * floor, 0.0f};
    // Just x is stretched, by 1, 1.5 and 2, and the group below is turned by 0, 30 and 60 degrees,
    // so the later floors combine uneven scale with rotation.
    group.localScale = {1.0f + 0.5f * floor, 1.0f, 1.0f};
    GameObject& band = scene.CreateObject("Band", &group);
    Rect(band, {540.0f, 200.0f});
    GameObject& plain = scene.CreateObject("Plain", &band);
    plain.localPosition = {0.25f, 0.5f, 0.0f};
    plain.localRotation = 30.0f * floor;
    GameObject& button = scene.CreateObject("Button", &plain);
    Rect(button, {60.0f, 40.0f}).pivot = {0.0f, 1.0f};
    GameObject& stretched = scene.CreateObject("Stretched", &band);
    RectTransform& inset = Rect(stretched, {0.0f, 0.0f});
    inset.FillParent();
    // Leaves a margin of 10 at the left and right and 5 at the top and bottom of the band.
    inset.sizeDelta = {-20.0f, -10.0f};
    objects.insert(objects.end(), {&group, &band, &plain, &button, &stretched});
  }
  // A second root without a space, in canvas units, so the walk also switches between two kinds of
  // root.
  GameObject& canvas = scene.CreateObject("Canvas");
  GameObject& bar = scene.CreateObject("Bar", &canvas);
  bar.localPosition = {270.0f, -40.0f, 0.0f};
  Rect(bar, {540.0f, 80.0f});
  objects.insert(objects.end(), {&canvas, &bar});

  std::vector<GameObject*> jumping;
  // Takes objects from the front and the back in turn: with 18 objects the order is 0, 17, 1, 16
  // and so on, each of them once.
  for (size_t i = 0; i < objects.size(); ++i) jumping.push_back(objects[i % 2 ? objects.size() - 1 - i / 2 : i / 2]);
  const std::vector<GameObject*> upwards(objects.rbegin(), objects.rend());
  for (const std::vector<GameObject*>& order : {objects, upwards, jumping}) {
    // Made anew for each order, so nothing remembered from the previous order can answer for this
    // one.
    DrawnRects rects;
    for (const GameObject* object : order)
      EXPECT_EQ(rects.Of(*object), DrawnRect(*object)) << object->Path() << ": " << Describe(rects.Of(*object))
                                                       << " against " << Describe(DrawnRect(*object));
  }
}

TEST(SpaceTest, ScrollStaysInsideTheRangeAndMapsBothWays) {
  Space space;
  space.pixelsPerUnit = 100.0f;
  space.scrollMin = 0.0f;
  space.scrollMax = 4.0f;
  space.ScrollBy(3.0f);
  EXPECT_FLOAT_EQ(space.scroll, 3.0f);
  // 3 + 3 = 6 is past the end and stops at 4; the -10 below stops at 0.
  space.ScrollBy(3.0f);
  EXPECT_FLOAT_EQ(space.scroll, 4.0f);
  space.ScrollBy(-10.0f);
  EXPECT_FLOAT_EQ(space.scroll, 0.0f);
  space.scrollMax = -1.0f;  // a range that has not grown yet: nowhere to scroll
  // The maximum is now below the minimum, and the minimum wins.
  space.ScrollTo(2.0f);
  EXPECT_FLOAT_EQ(space.scroll, 0.0f);

  space.scrollMax = 4.0f;
  space.ScrollTo(2.5f);
  // x is 1.5 * 100 = 150; y is 6 * 100 less the scroll of 2.5 * 100, which is 350. The way back
  // must add the scroll again to reach -6.
  const Vector2 point = space.ToCanvas({1.5f, -6.0f, 0.0f});
  EXPECT_FLOAT_EQ(point.x, 150.0f);
  EXPECT_FLOAT_EQ(point.y, 350.0f);
  const Vector3 back = space.FromCanvas(point);
  EXPECT_FLOAT_EQ(back.x, 1.5f);
  EXPECT_FLOAT_EQ(back.y, -6.0f);
}

TEST(SpaceTest, CanvasRectContainsItsTopLeftEdgesButNotItsBottomRight) {
  const CanvasRect rect{10.0f, 20.0f, 30.0f, 40.0f};
  EXPECT_TRUE(rect.Contains({10.0f, 20.0f}));
  EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));
  // The right edge is 10 + 30 = 40 and the bottom 20 + 40 = 60. Both are left out, so of two
  // rectangles that share an edge just one holds a point on it.
  EXPECT_FALSE(rect.Contains({40.0f, 30.0f}));
  EXPECT_FALSE(rect.Contains({20.0f, 60.0f}));
  EXPECT_FALSE(rect.Contains({9.9f, 30.0f}));
  EXPECT_EQ(rect.Centre().x, 25.0f);
  EXPECT_EQ(rect.Centre().y, 40.0f);
  // One side of zero is enough to be empty, even with a height of 10.
  EXPECT_TRUE((CanvasRect{0.0f, 0.0f, 0.0f, 10.0f}).Empty());
  EXPECT_FALSE(rect.Empty());
}

}  // namespace
