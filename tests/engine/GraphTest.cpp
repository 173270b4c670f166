// The graph widget's points, the range they span and where each falls in the rectangle.
#include "engine/ui/Graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Feeds Graph::SetPoints one list per case, then checks how many points stayed, the range worked
// out from them, and where Place puts a probe, from 0 at the minimum to 1 at the maximum of each
// axis. With {-2, 5} and {0, 10} the range is -2 to 0 by 0 to 10, so the probe {-1, 5} lands at
// (0.5, 0.5).
TEST(GraphTest, KeepsFinitePointsAndPlacesThemInTheirRange) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::vector<Graph::Point> given;
    size_t kept;
    Graph::Range range;
    Graph::Point probe;
    Vector2 placed;
  } cases[] = {
      {"none", {}, 0, {0, 1, 0, 1}, {0.5, 0.5}, {0.5f, 0.5f}},
      {"one point: widened by 1, y from 0", {{3, 2}}, 1, {3, 4, 0, 2}, {3, 2}, {0.0f, 1.0f}},
      {"a flat zero line sits at the bottom", {{0, 0}, {2, 0}}, 2, {0, 2, 0, 1}, {1, 0}, {0.5f, 0.0f}},
      {"y from 0 up to the highest", {{-2, 5}, {0, 10}}, 2, {-2, 0, 0, 10}, {-1, 5}, {0.5f, 0.5f}},
      {"a point below 0 lowers the bottom", {{0, -5}, {1, 5}}, 2, {0, 1, -5, 5}, {0.5, 0}, {0.5f, 0.5f}},
      {"not finite: left out", {{0, 1}, {nan, 3}, {1, inf}, {2, 2}}, 2, {0, 2, 0, 2}, {2, 2}, {1.0f, 1.0f}},
      {"outside the range: held to the edges", {{0, 0}, {1, 1}}, 2, {0, 1, 0, 1}, {5, -5}, {1.0f, 0.0f}},
      {"a span past the largest double", {{-1e308, 0}, {1e308, 1}}, 2, {-1e308, 1e308, 0, 1}, {0, 1}, {0.5f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Graph graph;
    graph.SetPoints(c.given);
    EXPECT_EQ(graph.points().size(), c.kept);
    const Graph::Range range = graph.range();
    EXPECT_DOUBLE_EQ(range.xMin, c.range.xMin);
    EXPECT_DOUBLE_EQ(range.xMax, c.range.xMax);
    EXPECT_DOUBLE_EQ(range.yMin, c.range.yMin);
    EXPECT_DOUBLE_EQ(range.yMax, c.range.yMax);
    // In the last case the span, 2e308, is more than a double can hold. Subtracting the ends
    // directly gives infinity, and the probe would not land at 0.5.
    const Vector2 placed = graph.Place(c.probe);
    EXPECT_FLOAT_EQ(placed.x, c.placed.x);
    EXPECT_FLOAT_EQ(placed.y, c.placed.y);
  }
}

}  // namespace
