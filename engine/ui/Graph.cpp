// The graph's points, their range and the axis labels.
#include "engine/ui/Graph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Text.h"

void Graph::SetPoints(std::vector<Point> values) {
  std::erase_if(values, [](const Point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  kept = std::move(values);
}

Graph::Range Graph::range() const {
  if (kept.empty()) return {};
  Range r{kept.front().x, kept.front().x, 0.0, 0.0};
  for (const Point& p : kept) {
    r.xMin = std::min(r.xMin, p.x);
    r.xMax = std::max(r.xMax, p.x);
    r.yMin = std::min(r.yMin, p.y);
    r.yMax = std::max(r.yMax, p.y);
  }
  // Differences of finite doubles can overflow; such a span is as wide as a double goes.
  if (!(r.xMax - r.xMin > 0.0)) r.xMax = r.xMin + 1.0;
  if (!(r.yMax - r.yMin > 0.0)) r.yMax = r.yMin + 1.0;
  return r;
}

Vector2 Graph::Place(Point point) const {
  const Range r = range();
  const auto fraction = [](double value, double low, double high) {
    const double span = high - low;
    // A span past the largest double is measured in halves.
    const double f = std::isfinite(span) ? (value - low) / span : (value / 2.0 - low / 2.0) / (high / 2.0 - low / 2.0);
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
  };
  return {fraction(point.x, r.xMin, r.xMax), fraction(point.y, r.yMin, r.yMax)};
}

void Graph::SetAxisTexts(std::string_view yMax, std::string_view yMin, std::string_view xStart, std::string_view xEnd) {
  const std::pair<Text*, std::string_view> labels[] = {{yMaxText, yMax}, {yMinText, yMin}, {xStartText, xStart}, {xEndText, xEnd}};
  for (const auto& [label, text] : labels)
    if (label) label->SetText(text);
}
