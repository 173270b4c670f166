// A line graph: points that the game writes, joined in order by straight lines across the object's
// rectangle (the front end draws the lines and the two axes along the left and bottom edges), and four
// axis labels that the game writes too (their Text objects are the scene's, placed at the corners).
#pragma once

#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"

class Text;

class Graph : public Component {
 public:
  struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
  };
  // The span the rectangle shows: the points' x range, and y from 0 (or the lowest point, when it lies
  // below 0) up to the highest point. A range of no width is widened by 1, so a single point or a flat
  // line still has a place.
  struct Range {
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
  };

  Color lineColor{0.98f, 0.78f, 0.2f, 1.0f};
  Color axisColor{1.0f, 1.0f, 1.0f, 0.6f};
  float lineWidth = 3.0f;  // canvas units

  // Set by the scene: the labels at the top and bottom of the y axis and at both ends of the x axis.
  Text* yMaxText = nullptr;
  Text* yMinText = nullptr;
  Text* xStartText = nullptr;
  Text* xEndText = nullptr;

  // Keeps the points whose x and y are both finite, in the order given.
  void SetPoints(std::vector<Point> values);
  const std::vector<Point>& points() const { return kept; }
  Range range() const;
  // Where `point` falls in the rectangle: fractions across from the left edge and up from the bottom.
  Vector2 Place(Point point) const;
  // Writes the four axis labels (those the scene set).
  void SetAxisTexts(std::string_view yMax, std::string_view yMin, std::string_view xStart, std::string_view xEnd);

 private:
  std::vector<Point> kept;
};
