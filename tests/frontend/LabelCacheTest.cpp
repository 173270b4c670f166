// Label renderings are made again only when what they show changes, and dropped once not drawn.
#include <gtest/gtest.h>

#include "frontend/LabelCache.h"

namespace {

// The revision defaults to 0, so looks made without one differ only by their text.
LabelLook Look(std::string text, uint64_t revision = 0) {
  LabelLook look;
  look.text = std::move(text);
  look.revision = revision;
  look.pixelSize = 24;
  look.color = {1, 1, 1, 1};
  return look;
}

class LabelCacheTest : public testing::Test {
 protected:
  // A "rendering" that records what it was made from.
  const std::string& Draw(const void* owner, const LabelLook& look) {
    // The callback runs only when the cache has no matching rendering, so a stale hit would show
    // up as the older text.
    return cache.Get(owner, look, [](const LabelLook& made) { return made.text; });
  }
  LabelCache<std::string> cache;
  // Only the addresses of these two are used, as the owners of two labels; their values are never
  // read.
  int first = 0;
  int second = 0;
};

TEST_F(LabelCacheTest, AnUnchangedLabelIsRenderedOnce) {
  EXPECT_EQ(Draw(&first, Look("100")), "100");
  // Each sweep follows a draw of the label, so the rendering counts as drawn and survives all
  // five.
  for (int frame = 0; frame < 5; ++frame) {
    cache.Sweep();
    EXPECT_EQ(Draw(&first, Look("100")), "100");
  }
  EXPECT_EQ(cache.renderCount(), 1u);
}

TEST_F(LabelCacheTest, EveryChangeOfWhatShowsRendersAgain) {
  Draw(&first, Look("100"));
  LabelLook look = Look("101", 1);
  EXPECT_EQ(Draw(&first, look), "101");
  // The unary plus turns each lambda into a plain function pointer, which gives the braced list
  // one element type. The changes pile up on the same look, so each step differs from the one
  // before in a single field, while text and revision stay as they are: the cache must compare
  // these fields too.
  const auto changes = {+[](LabelLook& l) { l.pixelSize = 48; }, +[](LabelLook& l) { l.color.g = 0.5f; },
                        +[](LabelLook& l) { l.outlineColor.a = 1.0f; }, +[](LabelLook& l) { l.outlinePixels = 3; },
                        +[](LabelLook& l) { l.wrapPixels = 100; }, +[](LabelLook& l) { l.alignment = 2; },
                        +[](LabelLook& l) { l.fitWidth = 90; }, +[](LabelLook& l) { l.fitHeight = 30; },
                        +[](LabelLook& l) { l.minPixelSize = 10; }, +[](LabelLook& l) { l.singleLine = true; }};
  uint64_t renders = cache.renderCount();
  for (auto change : changes) {
    change(look);
    Draw(&first, look);
    EXPECT_EQ(cache.renderCount(), ++renders);
  }
}

TEST_F(LabelCacheTest, ANewLabelAtTheSameAddressAndRevisionIsNotMistakenForTheOld) {
  Draw(&first, Look("old", 3));
  EXPECT_EQ(Draw(&first, Look("new", 3)), "new");
}

TEST_F(LabelCacheTest, LabelsKeepTheirOwnRenderingsAndGoWhenNotDrawn) {
  Draw(&first, Look("one"));
  EXPECT_EQ(Draw(&second, Look("two")), "two");
  EXPECT_EQ(Draw(&first, Look("one")), "one");
  // Both labels were drawn before this sweep, so both stay. Only the first is drawn before the
  // next one, which drops the second. The count of 2 shows that the repeated draws of "one" were
  // hits.
  cache.Sweep();
  Draw(&first, Look("one"));
  cache.Sweep();
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.renderCount(), 2u);
}

}  // namespace
