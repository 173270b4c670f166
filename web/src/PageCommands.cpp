// The walk of the scene for the browser's drawing, with the same placement, fill, tint and figure
// rules as the desktop drawer.
#include "web/src/PageCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"

namespace {

using FigureClock = PageCommands::FigureClock;
using FigureClocks = PageCommands::FigureClocks;

// For an image without a RectTransform, which Picture centres on its point: at x 100 it covers 76
// to 124.
constexpr Vector2 defaultImageSize{48.0f, 48.0f};
constexpr float defaultWrapWidth = 500.0f;
// Width and height at scale 1. Figure multiplies them by the placement's scale and puts the bottom
// centre on the object's point.
constexpr Vector2 figureSize{64.0f, 96.0f};
constexpr float figureFramesPerSecond = 6.0f;
// High contrast, as the desktop draws it: a black canvas, an outline on every label in the colour
// farthest from its letters, a bright frame round every button that shows a picture, darker dims.
constexpr float contrastOutlineWidth = 2.0f;
constexpr Color contrastFrame{1.0f, 0.85f, 0.0f, 1.0f};
constexpr float contrastFrameWidth = 3.0f;
constexpr float contrastDimAlpha = 0.85f;

// The outline is opaque even when the ink is see-through, and ink at exactly the threshold gets
// white.
Color ContrastOutline(Color ink) {
  return RelativeLuminance(ink) > 0.179f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Whether any of `rect`, grown by `reach` on every side, lies on the canvas: only that is drawn.
bool OnCanvas(const CanvasRect& rect, float reach = 0.0f) {
  // The comparisons are strict, so a rectangle that only touches an edge is off the canvas: x -64
  // with width 64 ends at 0 and is not drawn.
  return rect.x - reach < Space::canvasWidth && rect.x + rect.width + reach > 0.0f && rect.y - reach < Space::canvasHeight &&
         rect.y + rect.height + reach > 0.0f;
}

// Builds the commands of one frame as the text of one JSON array, walking the tree depth first. It
// lives for a single Write; only the figure clocks it refers to carry over to the next.
class Writer {
 public:
  Writer(FigureClocks& clocks, double seconds, const Button* held) : clocks(clocks), seconds(seconds), held(held) {}

  void Object(const GameObject& object, const Placement* parent) {
    // Skips the whole subtree. Figures in it are not marked as seen, so Write drops their clocks
    // and they begin at frame 0 when they come back.
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* button = object.GetComponent<Button>();
    const auto* image = object.GetComponent<Image>();
    const Placement placement = parent ? parent->Child(object, Placement::Parts::From(rect, button, image))
                                       : Placement::Root(object, Placement::Parts::From(rect, button, image));
    const CanvasRect& drawn = placement.rect();
    // An object's own parts are written in a fixed order, picture, graph, figure, then text, and
    // its children after them, so a label follows its own picture in the list.
    if (image && image->enabled()) Picture(*image, button, rect != nullptr, drawn);
    if (const auto* graph = object.GetComponent<Graph>(); graph && graph->enabled()) Plot(*graph, drawn);
    if (const auto* figure = object.GetComponent<SkeletonAnimation>(); figure && figure->enabled()) Figure(*figure, placement);
    if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) Label(*text, rect != nullptr, drawn);
    const auto* view = object.GetComponent<ScrollView>();
    const bool clipped = view && view->enabled();
    // Written after the object's own parts, so the clip encloses the children alone. Each clip
    // needs its unclip below, so a return added between the two would leave the list unbalanced.
    if (clipped) Command("\"clip\"," + Numbers({drawn.x, drawn.y, drawn.width, drawn.height}));
    // Children are walked even when this object drew nothing or lies off the canvas, since each
    // part does its own check.
    for (size_t i = 0; i < object.childCount(); ++i) Object(object.GetChild(i), &placement);
    if (clipped) Command("\"unclip\"");
  }

  // The closing bracket is added to the returned text only. With no commands the result is "[]".
  std::string Take() { return out + "]"; }

 private:
  void Command(const std::string& body) {
    // The text starts as "[", so a length above 1 means a command is already there and a comma is
    // due.
    out += out.size() > 1 ? ",[" : "[";
    out += body;
    out += ']';
  }

  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
  }
  static std::string Numbers(std::initializer_list<float> values) {
    std::string text;
    for (const float value : values) text += (text.empty() ? "" : ",") + Number(value);
    return text;
  }
  static std::string Css(Color c) {
    char text[64];
    // Colour channels are clamped before scaling, and alpha stays a fraction: the contrast frame's
    // green, 0.85, becomes 217. The quotes are part of the result, so it goes into a command as it
    // is.
    std::snprintf(text, sizeof text, "\"rgba(%d,%d,%d,%.3f)\"", static_cast<int>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)),
                  static_cast<int>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                  static_cast<int>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)), static_cast<double>(std::clamp(c.a, 0.0f, 1.0f)));
    return text;
  }
  static std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') quoted += '\\', quoted += c;
      else if (c == '\n') quoted += "\\n";
      else if (static_cast<unsigned char>(c) < 0x20) quoted += ' ';
      else quoted += c;
    }
    return quoted + "\"";
  }

  void Picture(const Image& image, const Button* button, bool hasRect, const CanvasRect& rect) {
    const bool contrast = DisplayPreferences::current.highContrast;
    Color tint = image.color;
    // Raises a dim's alpha, 0.5 to 0.85 say, but leaves a fully transparent input blocker
    // invisible. It comes before the button tints, which may still lower the alpha.
    if (contrast && image.blocksInput && tint.a > 0.0f) tint.a = std::max(tint.a, contrastDimAlpha);
    if (button && button->enabled() && !button->interactable) tint = Times(tint, button->disabledTint);
    else if (button && button->enabled() && button == held) tint = Times(tint, button->pressedTint);
    if (tint.a <= 0.0f || image.fillAmount() <= 0.0f) return;
    CanvasRect placed = rect;
    if (!hasRect) placed = {rect.x - defaultImageSize.x / 2, rect.y - defaultImageSize.y / 2, defaultImageSize.x, defaultImageSize.y};
    // Tested on the whole picture, before the fill cuts it down.
    if (placed.width <= 0.0f || placed.height <= 0.0f || !OnCanvas(placed)) return;
    // The part a fill amount shows, and the same part of the picture.
    const float fill = image.fillAmount();
    // The part of the source picture to show, as fractions from 0 to 1. It must be cut along with
    // the rectangle, or a partial fill would squeeze the picture instead of revealing it.
    float sx = 0, sy = 0, sw = 1, sh = 1;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
      const float cut = placed.width * (1 - fill);
      // Both assignments hang on the condition. Width 200 at fill 0.25 cuts 150; when the origin
      // is not Start, x moves by 150 and sx is 0.75, which keeps the right quarter.
      if (image.fillOrigin != Image::FillOrigin::Start) placed.x += cut, sx = 1 - fill;
      placed.width -= cut;
      sw = fill;
    } else {
      const float cut = placed.height * (1 - fill);
      // Here y grows downward, so Start keeps the bottom: height 100 at fill 0.4 moves y by 60 and
      // sets sy to 0.6.
      if (image.fillOrigin == Image::FillOrigin::Start) placed.y += cut, sy = 1 - fill;
      placed.height -= cut;
      sh = fill;
    }
    // A picture without a sprite is a flat rectangle and returns here, so it gets no contrast
    // frame even on a button.
    if (image.sprite.empty()) {
      Command("\"fill\"," + Numbers({placed.x, placed.y, placed.width, placed.height}) + "," + Css(tint));
      return;
    }
    Command("\"sprite\"," + Quoted(image.sprite) + "," + Numbers({placed.x, placed.y, placed.width, placed.height, sx, sy, sw, sh}) +
            "," + Numbers({tint.r, tint.g, tint.b, tint.a}) + ",0");
    if (!contrast || !button || !button->enabled()) return;
    const float w = contrastFrameWidth;
    // Four bars inside the edges of the part left after the fill. They overlap at the corners,
    // which does not show because the frame colour is opaque.
    for (const CanvasRect edge : {CanvasRect{placed.x, placed.y, placed.width, w}, CanvasRect{placed.x, placed.y + placed.height - w, placed.width, w},
                                  CanvasRect{placed.x, placed.y, w, placed.height}, CanvasRect{placed.x + placed.width - w, placed.y, w, placed.height}})
      Command("\"fill\"," + Numbers({edge.x, edge.y, edge.width, edge.height}) + "," + Css(contrastFrame));
  }

  void Label(const Text& text, bool hasRect, const CanvasRect& rect) {
    if (text.GetText().empty() || text.color.a <= 0.0f) return;
    const DisplayPreferences& display = DisplayPreferences::current;
    const float ui = display.uiScale;
    const Color outline = display.highContrast ? ContrastOutline(text.color) : text.outlineColor;
    const float outlineWidth = display.highContrast ? std::max(text.outlineWidth, contrastOutlineWidth) : text.outlineWidth;
    const bool fitted = hasRect && !rect.Empty();
    const float wrap = hasRect && rect.width > 0.0f ? rect.width : defaultWrapWidth;
    // A fitted label stays in its rectangle; one on a point reaches at most its wrap width and a line
    // of twice its letter size for each letter.
    const float letter = text.fontSize * ui;
    // Thirty letters of size 20 at scale 1 on a point give 2 * 20 * 31 = 1240, more than the
    // default wrap of 500. Too large a reach only costs a command; too small a one would drop a
    // visible label.
    const float reach = outlineWidth + (fitted ? letter : std::max(wrap, 2.0f * letter * static_cast<float>(text.GetText().size() + 1)));
    if (!OnCanvas(rect, reach)) return;
    const int align = text.alignment == Text::Alignment::Left ? 0 : text.alignment == Text::Alignment::Right ? 2 : 1;
    Command("\"text\"," + Quoted(text.GetText()) + "," + Numbers({rect.x, rect.y, rect.width, rect.height, text.fontSize * ui, text.minFontSize}) +
            "," + Css(text.color) + "," + Css(outline) + "," + Number(outline.a > 0.0f ? outlineWidth : 0.0f) + "," + std::to_string(align) + "," +
            (fitted ? "1" : "0") + "," + (text.singleLine ? "1" : "0") + "," + Number(wrap));
  }

  void Plot(const Graph& graph, const CanvasRect& rect) {
    std::string points;
    for (const Graph::Point& point : graph.points()) {
      const Vector2 at = graph.Place(point);
      points += (points.empty() ? "" : ",") + Numbers({at.x, at.y});
    }
    Command("\"graph\"," + Numbers({rect.x, rect.y, rect.width, rect.height, graph.lineWidth}) + "," + Css(graph.axisColor) + "," +
            Css(graph.lineColor) + ",[" + points + "]");
  }

  void Figure(const SkeletonAnimation& figure, const Placement& placement) {
    const auto* track = figure.GetCurrent(0);
    // Returning before the clock is touched leaves it unseen, so a figure without a track loses
    // its time.
    if (!track) return;
    FigureClock& clock = clocks[&figure];
    // Another animation starts from zero, while the same one runs on.
    if (clock.animation != track->animation) clock = {track->animation, 0.0, true};
    clock.seen = true;
    // Time advances before the canvas check, so a figure off the canvas keeps its pace. A negative
    // time scale counts as zero and holds the frame.
    clock.elapsed += seconds * std::max(0.0f, figure.timeScale);
    const Vector3 scale = placement.world().scale;
    // The size ignores the sign of the scale; a negative x goes to the page as the last flag of
    // the command.
    const Vector2 size{figureSize.x * std::abs(scale.x), figureSize.y * std::abs(scale.y)};
    const CanvasRect& feet = placement.rect();
    if (!OnCanvas({feet.x - size.x / 2, feet.y - size.y, size.x, size.y})) return;
    // The page knows how many frames an animation ships: it wraps a looping one and holds the last.
    const int frame = static_cast<int>(clock.elapsed * figureFramesPerSecond);
    const std::string stem = "figures/" + (figure.skin.empty() ? std::string("default") : figure.skin) + "/" + track->animation + "_";
    Command("\"figure\"," + Quoted(stem) + "," + Numbers({feet.x - size.x / 2, feet.y - size.y, size.x, size.y}) + "," +
            std::to_string(frame) + (track->loop ? ",1" : ",0") + (scale.x < 0.0f ? ",1" : ",0"));
  }

  FigureClocks& clocks;
  double seconds;
  const Button* held;
  std::string out = "[";
};

}  // namespace

std::string PageCommands::Write(const Scene& scene, double seconds, const Button* held) {
  // Clears the marks first; the walk then sets them again for figures that have a track, and the
  // rest are erased below.
  for (auto& [figure, clock] : clocks) clock.seen = false;
  Writer writer(clocks, seconds, held);
  for (size_t i = 0; i < scene.rootCount(); ++i) writer.Object(scene.GetRoot(i), nullptr);
  // The clocks of figures no longer drawn go, so a new figure never takes an old one's time.
  std::erase_if(clocks, [](const auto& item) { return !item.second.seen; });
  return writer.Take();
}
