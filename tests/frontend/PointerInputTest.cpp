// Taps, drags and scrolling from the pointer and the keys.
#include <gtest/gtest.h>

#include "frontend/PointerInput.h"

namespace {

TEST(PointerInputTest, APressAndReleaseInPlaceIsATap) {
  PointerInput pointer;
  pointer.Press({100, 200});
  EXPECT_EQ(pointer.heldAt(), (Vector2{100, 200}));
  // The pointer strays by 5 units here and by about 6.4 at the release, still a tap. The tap is
  // reported where the finger lifted, not where it pressed.
  pointer.Move({104, 203});  // a shaky finger is still a tap
  EXPECT_EQ(pointer.Release({105, 204}), (Vector2{105, 204}));
  EXPECT_FALSE(pointer.heldAt());
  EXPECT_EQ(pointer.TakeScroll().units, 0.0f);
}

TEST(PointerInputTest, ADragScrollsWithTheFingerAndEndsWithoutATap) {
  PointerInput pointer;
  pointer.Press({100, 500});
  pointer.Move({100, 480});  // past the threshold: a drag from here on
  EXPECT_FALSE(pointer.heldAt());
  pointer.Move({100, 400});
  EXPECT_EQ(pointer.Release({100, 300}), std::nullopt);
  // The scroll is the press height minus the release height, 500 - 300 = 200. It includes the 20
  // units that first made it a drag and the last 100, which only the release reported.
  EXPECT_FLOAT_EQ(pointer.TakeScroll().units, 200.0f);  // pulled up from the press: the view moves down the stack
  // Taking the scroll empties it, so the same movement is not applied twice.
  EXPECT_EQ(pointer.TakeScroll().units, 0.0f);
  pointer.Press({100, 300});
  // No move came between, so the release itself has to notice the distance: 300 - 450 = -150.
  EXPECT_EQ(pointer.Release({100, 450}), std::nullopt);  // a fast flick down, in one move
  EXPECT_FLOAT_EQ(pointer.TakeScroll().units, -150.0f);
}

TEST(PointerInputTest, MovingWithoutAPressNeitherScrollsNorTaps) {
  PointerInput pointer;
  pointer.Move({0, 0});
  pointer.Move({0, 300});
  EXPECT_EQ(pointer.TakeScroll().units, 0.0f);
  EXPECT_EQ(pointer.Release({0, 300}), std::nullopt);
  pointer.Press({10, 10});
  // Cancelling forgets the press, so a release at the very same place is no tap.
  pointer.Cancel();
  EXPECT_EQ(pointer.Release({10, 10}), std::nullopt);
}

TEST(PointerInputTest, TheWheelAndKeysScroll) {
  const struct {
    void (*act)(PointerInput&);
    float scroll;
  } cases[] = {
      {[](PointerInput& p) { p.Wheel(-1.0f); }, PointerInput::wheelStep},  // towards the player: down
      {[](PointerInput& p) { p.Wheel(2.0f); }, -2.0f * PointerInput::wheelStep},
      {[](PointerInput& p) { p.KeyPress(PointerInput::Key::PageDown); }, PointerInput::pageStep},
      {[](PointerInput& p) { p.KeyPress(PointerInput::Key::PageUp); }, -PointerInput::pageStep},
  };
  for (const auto& c : cases) {
    // A fresh pointer for each case, as scrolls would otherwise add up.
    PointerInput pointer;
    c.act(pointer);
    EXPECT_FLOAT_EQ(pointer.TakeScroll().units, c.scroll);
  }
}

TEST(PointerInputTest, AScrollSaysWhereItHappened) {
  PointerInput pointer;
  // A move without a press scrolls nothing but is remembered as the place for the wheel.
  pointer.Move({80, 700});
  pointer.Wheel(-1.0f);
  EXPECT_EQ(pointer.TakeScroll().at, (Vector2{80, 700})) << "the wheel scrolls what is under the pointer";
  pointer.Press({100, 500});
  pointer.Move({100, 450});
  pointer.Move({100, 300});
  // The finger is at 300 by now, yet the place stays that of the press, so a drag keeps to one
  // list even when it leaves it.
  EXPECT_EQ(pointer.TakeScroll().at, (Vector2{100, 500})) << "a drag scrolls what it began on";
  pointer.Release({100, 300});
  // The key's scroll has no place, though the pointer was used just before; the earlier position
  // must not linger.
  pointer.KeyPress(PointerInput::Key::PageDown);
  EXPECT_EQ(pointer.TakeScroll().at, std::nullopt) << "a Page key scrolls the open panel's list";
  EXPECT_EQ(pointer.TakeScroll().at, std::nullopt);
}

}  // namespace
