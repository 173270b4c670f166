// Draws a scene with an SDL renderer: every object active in the hierarchy in scene order (the roots in
// order, a parent before its children), each in the rectangle DrawnRect gives it, letterboxed into the
// renderer's output. What it draws of an object:
//   - an enabled Image: its sprite tinted by its colour (by a button's pressed or disabled tint too),
//     cut to its fill amount; an empty sprite name is a plain rectangle of the colour. An image without
//     a RectTransform is `defaultImageSize` canvas units, centred on its point;
//   - an enabled Text: its label, aligned across its rectangle and centred on it top to bottom, fitted
//     to the rectangle as LabelRenderer says (wrapped at its width unless `singleLine`, shrunk down to
//     `minFontSize`, then cut with an ellipsis), so it never leaves it; without a rectangle, centred on its point (or starting or ending there
//     for left or right alignment) and wrapped at `defaultWrapWidth`;
//   - an enabled Graph: its axes along the left and bottom edges of its rectangle and its points joined
//     by lines across it, `lineWidth` thick (its labels are Text objects of their own);
//   - an enabled SkeletonAnimation: the frames `figures/<skin>/<animation>_<n>.svg` (n from 1) of its
//     first track (skin "default" when none is set), `figureFramesPerSecond` times its time scale,
//     `figureSize` canvas units times its scale with the feet on its point, mirrored when its scale
//     across (its own times its ancestors') is negative.
// A sprite or frame without a picture, and a label whose font is missing, draw a magenta placeholder.
// Nothing is drawn outside the canvas, and the descendants of an enabled ScrollView only inside its
// viewport (within any view around it). What would land wholly outside those is skipped before any
// picture or label is looked up or rendered (a figure's clock still runs, so it shows the same frame
// when it comes back); every object's rectangle is worked out once a frame, from the root down, and
// the components drawn are looked up once and kept while the object's component list stays the same.
// Drawing goes through a DrawList: Draw plays the frame's calls at once, Record hands them to a
// RetainedCanvas that draws only where they changed.
// The player's DisplayPreferences apply as it draws: labels grow by the interface scale, and high
// contrast darkens the canvas and the dims, outlines every label and frames every button's picture.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector.h"
#include "engine/ui/Space.h"
#include "frontend/DrawList.h"
#include "frontend/LabelCache.h"
#include "frontend/LabelRenderer.h"
#include "frontend/Letterbox.h"
#include "frontend/SpriteCache.h"

class Button;
class Component;
class GameObject;
class Graph;
class Image;
class RectTransform;
class Scene;
class ScrollView;
class SkeletonAnimation;
class Text;
struct SDL_Renderer;

class SceneDrawer {
 public:
  static constexpr Vector2 defaultImageSize{48.0f, 48.0f};
  static constexpr float defaultWrapWidth = 500.0f;
  static constexpr Vector2 figureSize{64.0f, 96.0f};
  static constexpr float figureFramesPerSecond = 6.0f;

  struct Files {
    std::filesystem::path sprites;  // content/sprites
    std::filesystem::path font;     // a TrueType file
  };

  // Where a label landed in the last Draw, in canvas units: what a layout check reads.
  struct DrawnLabel {
    const Text* text = nullptr;
    const GameObject* object = nullptr;
    std::optional<CanvasRect> rect;  // the rectangle it was fitted to; none for a label on a point
    CanvasRect letters;              // the box its lines (and their outline) cover
    int pixelSize = 0;               // after any shrinking
    bool cut = false;                // it ends in an ellipsis
    Color outlineColor;              // transparent when it has none
    float outlineWidth = 0.0f;
  };

  SceneDrawer(SDL_Renderer* renderer, Files files);

  // Clears the output and draws `scene` on it (without presenting). `seconds` moves the figures on;
  // `held` is where the pointer is held down, for the pressed look of the button under it.
  void Draw(const Scene& scene, const Letterbox& letterbox, double seconds, std::optional<Vector2> held);
  // Works out the same frame as Draw but only records its drawing calls, for a RetainedCanvas to draw
  // where they changed. The textures they name live until the next Record or Draw.
  DrawList& Record(const Scene& scene, const Letterbox& letterbox, double seconds, std::optional<Vector2> held);

  // Placeholders drawn in all, for sprites, frames and labels that had nothing to show.
  uint64_t placeholderCount() const { return placeholders; }
  const SpriteCache& sprites() const { return spriteCache; }
  const LabelCache<RenderedLabel>& labels() const { return labelCache; }
  // Every label the last Draw laid out, in draw order (the list is reused from frame to frame).
  const std::vector<DrawnLabel>& drawnLabels() const { return drawn; }
  // What the last Draw did: objects it walked, images, labels, graphs and figures it drew (those it
  // skipped as off the canvas or outside their view not counted), and objects whose components it had
  // to look up (new ones, or ones whose components changed).
  struct Counts {
    uint64_t objects = 0;
    uint64_t drawn = 0;
    uint64_t lookups = 0;
  };
  const Counts& lastDraw() const { return counts; }
  // With labels hidden the drawer lays them out and reports them but leaves their letters off the
  // picture, so what lies under them can be measured.
  void ShowLabels(bool shown) { labelsShown = shown; }
  // Without skipping the drawer draws everything, even what lands off the canvas (the clip still keeps
  // it off the picture) and reports every label: to check that skipping changes no pixel.
  void SkipUnseen(bool skip) { skipUnseen = skip; }

 private:
  struct FigureClock {
    std::string animation;
    double elapsed = 0.0;
    bool seen = false;
  };

  // The components of an object that drawing reads, as found by GetComponent, with the component list
  // they were found in (each component's address and class): the same list gives the same answers.
  struct Parts {
    std::vector<std::pair<const Component*, const std::type_info*>> list;
    const Image* image = nullptr;
    const Graph* graph = nullptr;
    const SkeletonAnimation* figure = nullptr;
    const Text* text = nullptr;
    const ScrollView* view = nullptr;
    const Button* button = nullptr;
    const RectTransform* rect = nullptr;
    uint64_t frame = 0;  // the last Draw that walked the object
  };

  const Parts& PartsOf(const GameObject& object);
  void ForgetUnwalked();
  // Draws `object` and what lies below it, placed as a child of `parent` (nullptr: as a root).
  void DrawObject(const GameObject& object, const Placement* parent);
  void DrawImage(const Parts& parts, const CanvasRect& rect);
  void DrawText(const GameObject& object, const Parts& parts, const CanvasRect& rect);
  void DrawGraph(const Graph& graph, const CanvasRect& rect);
  void DrawFigure(const SkeletonAnimation& figure, const Placement& placement);
  // Whether anything inside `rect` (in pixels) can show within the clip.
  bool Visible(const PixelRect& rect) const;
  void DrawPlaceholder(const PixelRect& rect);
  void DrawFrame(const PixelRect& rect);
  int FrameCount(const std::string& stem);

  SDL_Renderer* renderer;
  DrawList list;
  SpriteCache spriteCache;
  LabelRenderer labelRenderer;
  LabelCache<RenderedLabel> labelCache;
  std::unordered_map<const SkeletonAnimation*, FigureClock> figureClocks;  // keys are never dereferenced
  std::map<std::string, int> frameCounts;
  Letterbox box;
  double frameSeconds = 0.0;
  const Button* heldButton = nullptr;
  SDL_Rect clip{};  // where drawing may land now: the canvas, cut by the views being drawn in
  uint64_t placeholders = 0;
  std::vector<DrawnLabel> drawn;
  bool labelsShown = true;
  bool skipUnseen = true;
  std::unordered_map<const GameObject*, Parts> partsOf;  // keys are never dereferenced
  uint64_t frameNumber = 0;  // Draws so far
  Counts counts;
};
