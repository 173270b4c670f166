// Drawing the scene's objects in order: images, labels and figures.
#include "frontend/SceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/DisplayPreferences.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frontend/SceneInput.h"

namespace {
constexpr Color background{0.16f, 0.18f, 0.24f, 1.0f};
// High contrast: a black canvas, an outline on every label in the colour farthest from its letters, a
// bright frame round every button that shows a picture, and panels' dims that hide more of what lies
// under them. The outline is no wider than a label's own may be, so every fitted label keeps its fit.
constexpr Color contrastBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float contrastOutlineWidth = 2.0f;  // canvas units
constexpr Color contrastFrame{1.0f, 0.85f, 0.0f, 1.0f};
constexpr float contrastFrameWidth = 3.0f;  // canvas units
// A lower limit for the alpha of images that block input, not a fixed value.
constexpr float contrastDimAlpha = 0.85f;
constexpr Color placeholderColor{1.0f, 0.0f, 1.0f, 1.0f};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Multiplies alpha as well, so a tint can fade an image as well as darken it.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Black round light letters, white round dark ones (dark ink on the light paper in a black ring
// would read worse than with none): the side of WCAG's relative luminance where each contrasts more.
Color ContrastOutline(Color ink) {
  return RelativeLuminance(ink) > 0.179f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_FRect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The whole pixels that `rect` touches.
SDL_Rect Enclosing(const PixelRect& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.x + rect.width)) - left, static_cast<int>(std::ceil(rect.y + rect.height)) - top};
}

// The part of `rect` (and of its texture, as fractions in `source`) that a fill amount shows.
PixelRect Filled(const Image& image, PixelRect rect, SDL_FRect& source) {
  // The rectangle and the texture part are cut by the same fraction, so the picture is uncovered,
  // not squeezed. At width 200 and fill 0.25 the cut is 150: from the start, the left 50 pixels
  // show the texture's first quarter; from the other end, x moves by 150 and source.x is 0.75.
  const float fill = image.fillAmount();
  source = {0.0f, 0.0f, 1.0f, 1.0f};
  const bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
  const bool fromStart = image.fillOrigin == Image::FillOrigin::Start;
  if (horizontal) {
    const float cut = rect.width * (1.0f - fill);
    if (!fromStart) rect.x += cut, source.x = 1.0f - fill;
    rect.width -= cut;
    source.w = fill;
  } else {
    const float cut = rect.height * (1.0f - fill);
    if (fromStart) rect.y += cut, source.y = 1.0f - fill;  // the start is the bottom edge
    rect.height -= cut;
    source.h = fill;
  }
  return rect;
}
}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Files files)
    : renderer(renderer), spriteCache(renderer, files.sprites), labelRenderer(renderer, files.font) {}

void SceneDrawer::Draw(const Scene& scene, const Letterbox& letterbox, double seconds, std::optional<Vector2> held) {
  Record(scene, letterbox, seconds, held).Play(renderer);
}

DrawList& SceneDrawer::Record(const Scene& scene, const Letterbox& letterbox, double seconds, std::optional<Vector2> held) {
  box = letterbox;
  frameSeconds = seconds;
  heldButton = held ? HeldButton(scene, *held) : nullptr;
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  drawn.clear();
  if (!box.drawable()) {
    list.Begin(outputWidth, outputHeight, {0, 0, 0, 255}, {});
    return list;
  }
  const PixelRect canvas = box.canvas();
  list.Begin(outputWidth, outputHeight, ToSdl(DisplayPreferences::current.highContrast ? contrastBackground : background),
             ToSdl(canvas));
  clip = list.clip();

  ++frameNumber;
  counts = {};
  for (auto& [key, clock] : figureClocks) clock.seen = false;
  for (size_t i = 0; i < scene.rootCount(); ++i) DrawObject(scene.GetRoot(i), nullptr);
  std::erase_if(figureClocks, [](const auto& item) { return !item.second.seen; });
  ForgetUnwalked();
  labelCache.Sweep();
  spriteCache.EndFrame();
  return list;
}

const SceneDrawer::Parts& SceneDrawer::PartsOf(const GameObject& object) {
  Parts& parts = partsOf[&object];
  parts.frame = frameNumber;
  const size_t count = object.componentCount();
  bool same = parts.list.size() == count;
  for (size_t i = 0; same && i < count; ++i) {
    const Component& component = object.GetComponentAt(i);
    same = parts.list[i].first == &component && parts.list[i].second == &typeid(component);
  }
  if (same) return parts;
  ++counts.lookups;
  parts.list.clear();
  for (size_t i = 0; i < count; ++i) {
    const Component& component = object.GetComponentAt(i);
    parts.list.emplace_back(&component, &typeid(component));
  }
  parts.image = object.GetComponent<Image>();
  parts.graph = object.GetComponent<Graph>();
  parts.figure = object.GetComponent<SkeletonAnimation>();
  parts.text = object.GetComponent<Text>();
  parts.view = object.GetComponent<ScrollView>();
  parts.button = object.GetComponent<Button>();
  parts.rect = object.GetComponent<RectTransform>();
  return parts;
}

// Objects the walk no longer reaches (gone, or inactive) leave the table once they outnumber the ones
// it reaches, so it stays within twice the drawn tree without a sweep every frame.
void SceneDrawer::ForgetUnwalked() {
  if (partsOf.size() <= 2 * counts.objects + 64) return;
  std::erase_if(partsOf, [this](const auto& item) { return item.second.frame != frameNumber; });
}

bool SceneDrawer::Visible(const PixelRect& rect) const {
  if (!skipUnseen) return true;
  return rect.x < static_cast<float>(clip.x + clip.w) && rect.x + rect.width > static_cast<float>(clip.x) &&
         rect.y < static_cast<float>(clip.y + clip.h) && rect.y + rect.height > static_cast<float>(clip.y);
}

void SceneDrawer::DrawObject(const GameObject& object, const Placement* parent) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  ++counts.objects;
  const Parts& parts = PartsOf(object);
  const Placement::Parts placing = Placement::Parts::From(parts.rect, parts.button, parts.image);
  const Placement placement = parent ? parent->Child(object, placing) : Placement::Root(object, placing);
  const CanvasRect& rect = placement.rect();
  if (parts.image && parts.image->enabled()) DrawImage(parts, rect);
  if (parts.graph && parts.graph->enabled()) DrawGraph(*parts.graph, rect);
  if (parts.figure && parts.figure->enabled()) DrawFigure(*parts.figure, placement);
  if (parts.text && parts.text->enabled()) DrawText(object, parts, rect);
  const auto drawChildren = [&] {
    for (size_t i = 0; i < object.childCount(); ++i) DrawObject(object.GetChild(i), &placement);
  };
  if (!parts.view || !parts.view->enabled()) return drawChildren();
  // A list draws inside its viewport only, as the hit-test reaches it.
  const SDL_Rect outer = clip;
  const SDL_Rect viewport = Enclosing(box.ToPixels(rect));
  if (!SDL_IntersectRect(&outer, &viewport, &clip)) {
    clip = outer;
    return;
  }
  list.Clip(clip);
  drawChildren();
  clip = outer;
  list.Clip(clip);
}

void SceneDrawer::DrawImage(const Parts& parts, const CanvasRect& rect) {
  const Image& image = *parts.image;
  const bool contrast = DisplayPreferences::current.highContrast;
  Color tint = image.color;
  if (contrast && image.blocksInput && tint.a > 0.0f) tint.a = std::max(tint.a, contrastDimAlpha);
  const Button* button = parts.button;
  if (button && button->enabled()) {
    if (!button->interactable)
      tint = Times(tint, button->disabledTint);
    else if (button == heldButton)
      tint = Times(tint, button->pressedTint);
  }
  if (tint.a <= 0.0f || image.fillAmount() <= 0.0f) return;
  CanvasRect placed = rect;
  if (!parts.rect)
    placed = {rect.x - defaultImageSize.x / 2.0f, rect.y - defaultImageSize.y / 2.0f, defaultImageSize.x,
              defaultImageSize.y};
  const PixelRect whole = box.ToPixels(placed);
  if (whole.width <= 0.0f || whole.height <= 0.0f || !Visible(whole)) return;
  ++counts.drawn;
  SDL_FRect part{};
  const SDL_FRect target = ToSdl(Filled(image, whole, part));
  if (image.sprite.empty()) return list.Fill(target, ToSdl(tint));
  const int width = static_cast<int>(std::lround(whole.width));
  const int height = static_cast<int>(std::lround(whole.height));
  const SpriteCache::Sprite sprite = spriteCache.Get(image.sprite, std::max(width, 1), std::max(height, 1));
  if (!sprite.texture) return DrawPlaceholder(whole);
  const SDL_Rect source{static_cast<int>(std::lround(part.x * width)), static_cast<int>(std::lround(part.y * height)),
                        std::max(1, static_cast<int>(std::lround(part.w * width))),
                        std::max(1, static_cast<int>(std::lround(part.h * height)))};
  DrawList::Copy copy{.texture = sprite.texture, .id = sprite.id, .source = &source, .target = target, .tint = ToSdl(tint)};
  // A picture with no see-through pixel, drawn untinted in alpha, covers what lies under it: copying it
  // without blending gives the same pixels for less work.
  if (sprite.opaque && copy.tint.a == 255) copy.blend = SDL_BLENDMODE_NONE;
  list.CopyTexture(copy);
  if (contrast && button && button->enabled()) DrawFrame(whole);
}

void SceneDrawer::DrawFrame(const PixelRect& rect) {
  const float width = std::max(1.0f, contrastFrameWidth * box.scale());
  const SDL_FRect edges[] = {{rect.x, rect.y, rect.width, width},
                             {rect.x, rect.y + rect.height - width, rect.width, width},
                             {rect.x, rect.y, width, rect.height},
                             {rect.x + rect.width - width, rect.y, width, rect.height}};
  list.Fill(edges, 4, ToSdl(contrastFrame));
}

void SceneDrawer::DrawText(const GameObject& object, const Parts& parts, const CanvasRect& rect) {
  const Text& text = *parts.text;
  if (text.GetText().empty() || text.color.a <= 0.0f) return;
  const bool inRect = parts.rect != nullptr;
  const float scale = box.scale();
  const DisplayPreferences& display = DisplayPreferences::current;
  const bool fitted = inRect && !rect.Empty();
  const PixelRect area = box.ToPixels(rect);
  {
    // Before the label is laid out: a fitted one stays inside its rectangle; one on a point has no
    // more lines than letters, each glyph narrower and each line lower than twice the letter size.
    const float letter = text.fontSize * display.uiScale * scale;
    const float outline = std::max(text.outlineWidth, contrastOutlineWidth) * scale;
    const float reach = fitted ? letter + outline : 2.0f * letter * static_cast<float>(text.GetText().size() + 1) + outline;
    if (!Visible({area.x - reach, area.y - reach, area.width + 2.0f * reach, area.height + 2.0f * reach})) return;
  }
  ++counts.drawn;
  LabelLook look;
  look.revision = text.revision();
  look.text = text.GetText();
  look.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * display.uiScale * scale)));
  look.color = text.color;
  look.outlineColor = display.highContrast ? ContrastOutline(text.color) : text.outlineColor;
  const float outlineWidth = display.highContrast ? std::max(text.outlineWidth, contrastOutlineWidth) : text.outlineWidth;
  look.outlinePixels = look.outlineColor.a > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
  look.wrapPixels = static_cast<int>(std::lround((inRect && rect.width > 0.0f ? rect.width : defaultWrapWidth) * scale));
  look.alignment = static_cast<int>(text.alignment);
  if (fitted) {
    look.fitWidth = static_cast<int>(std::floor(rect.width * scale));
    look.fitHeight = static_cast<int>(std::floor(rect.height * scale));
    look.minPixelSize = std::max(1, static_cast<int>(std::lround(text.minFontSize * scale)));
    look.singleLine = text.singleLine;
  }
  const RenderedLabel& label = labelCache.Get(&text, look, [this](const LabelLook& wanted) { return labelRenderer.Render(wanted); });

  float left = area.x + (area.width - label.width) / 2.0f;
  if (text.alignment == Text::Alignment::Left) left = area.x;
  if (text.alignment == Text::Alignment::Right) left = area.x + area.width - label.width;
  float top = area.y + (area.height - label.height) / 2.0f;
  left = std::round(left);
  top = std::round(top);
  if (fitted) {
    // Whole pixels inside the rectangle, which a rounded centre could pass by half of one.
    left = std::clamp(left, std::ceil(area.x), std::max(std::ceil(area.x), std::floor(area.x + area.width - label.width)));
    top = std::clamp(top, std::ceil(area.y), std::max(std::ceil(area.y), std::floor(area.y + area.height - label.height)));
  }
  if (label.fontMissing) {
    const float side = text.fontSize * display.uiScale * scale;
    return DrawPlaceholder({area.x + area.width / 2.0f - side, area.y + area.height / 2.0f - side / 2.0f, 2.0f * side, side});
  }
  const Vector2 corner = box.ToCanvas({left, top});
  drawn.push_back({&text, &object, fitted ? std::optional<CanvasRect>(rect) : std::nullopt,
                   {corner.x, corner.y, label.width / scale, label.height / scale}, label.pixelSize, label.cut,
                   look.outlinePixels > 0 ? look.outlineColor : Color{0.0f, 0.0f, 0.0f, 0.0f},
                   look.outlinePixels > 0 ? outlineWidth : 0.0f});
  if (!labelsShown) return;
  for (const auto& piece : label.pieces) {
    const SDL_FRect target{left + piece.x, top + piece.y, piece.width, piece.height};
    list.CopyTexture({.texture = piece.texture.get(), .id = piece.id, .target = target, .keepTint = true});
  }
}

void SceneDrawer::DrawGraph(const Graph& graph, const CanvasRect& rect) {
  const PixelRect area = box.ToPixels(rect);
  if (area.width <= 0.0f || area.height <= 0.0f) return;
  const float bottom = area.y + area.height;
  const float width = std::max(1.0f, graph.lineWidth * box.scale());
  if (!Visible({area.x - width, area.y - width, area.width + 2.0f * width, area.height + 2.0f * width})) return;
  ++counts.drawn;
  // A thick line is the thin one drawn again, shifted by whole pixels up and down (for the flat parts)
  // and left and right (for the steep parts).
  const auto thick = [&](const std::vector<SDL_FPoint>& line, SDL_Color color) {
    const int passes = std::max(1, static_cast<int>(std::lround(width)));
    std::vector<SDL_FPoint> moved(line.size());
    for (int pass = 0; pass < passes; ++pass) {
      const float shift = static_cast<float>(pass) - static_cast<float>(passes - 1) / 2.0f;
      for (const SDL_FPoint across : {SDL_FPoint{0.0f, shift}, SDL_FPoint{shift, 0.0f}}) {
        for (size_t i = 0; i < line.size(); ++i) moved[i] = {line[i].x + across.x, line[i].y + across.y};
        list.Lines(moved.data(), static_cast<int>(moved.size()), color);
      }
    }
  };
  thick({{area.x, area.y}, {area.x, bottom}, {area.x + area.width, bottom}}, ToSdl(graph.axisColor));
  std::vector<SDL_FPoint> line;
  line.reserve(graph.points().size());
  for (const Graph::Point& point : graph.points()) {
    const Vector2 at = graph.Place(point);
    line.push_back({area.x + at.x * area.width, bottom - at.y * area.height});
  }
  if (line.size() == 1) line.push_back({line.front().x + 1.0f, line.front().y});  // a lone point shows as a dot
  if (line.empty()) return;
  thick(line, ToSdl(graph.lineColor));
}

// Counts the sprites stem1, stem2 and so on up to the first one missing: with 1, 2 and 4 present
// the count is 2. The result is remembered for each stem, 0 included, so sprites added later are
// not noticed.
int SceneDrawer::FrameCount(const std::string& stem) {
  auto [found, added] = frameCounts.try_emplace(stem, 0);
  if (added)
    while (spriteCache.Has(stem + std::to_string(found->second + 1))) ++found->second;
  return found->second;
}

void SceneDrawer::DrawFigure(const SkeletonAnimation& figure, const Placement& placement) {
  const auto* track = figure.GetCurrent(0);
  if (!track) return;
  FigureClock& clock = figureClocks[&figure];
  if (clock.animation != track->animation) clock = {track->animation, 0.0, true};
  clock.seen = true;
  clock.elapsed += frameSeconds * std::max(0.0f, figure.timeScale);

  // The scales of the object and its ancestors size the figure; a negative one across mirrors it.
  const Vector3 scale = placement.world().scale;
  const Vector2 size{figureSize.x * std::abs(scale.x), figureSize.y * std::abs(scale.y)};
  const Vector2 feet{placement.rect().x, placement.rect().y};
  const PixelRect rect = box.ToPixels(CanvasRect{feet.x - size.x / 2.0f, feet.y - size.y, size.x, size.y});
  if (!Visible(rect)) return;
  ++counts.drawn;
  // A figure with no skin set wears the default one.
  const std::string stem = "figures/" + (figure.skin.empty() ? std::string("default") : figure.skin) + "/" + track->animation + "_";
  const int frames = FrameCount(stem);
  int frame = static_cast<int>(clock.elapsed * figureFramesPerSecond);
  frame = frames == 0 ? 0 : track->loop ? frame % frames : std::min(frame, frames - 1);
  const SpriteCache::Sprite sprite = spriteCache.Get(stem + std::to_string(frame + 1), static_cast<int>(std::lround(rect.width)),
                                                     static_cast<int>(std::lround(rect.height)));
  if (!sprite.texture) return DrawPlaceholder(rect);
  list.CopyTexture({.texture = sprite.texture, .id = sprite.id, .target = ToSdl(rect), .ex = true, .mirrored = scale.x < 0.0f});
}

void SceneDrawer::DrawPlaceholder(const PixelRect& rect) {
  ++placeholders;
  const SDL_FRect target = ToSdl(rect);
  list.Fill(target, ToSdl(placeholderColor));
  const SDL_FPoint down[] = {{target.x, target.y}, {target.x + target.w, target.y + target.h}};
  const SDL_FPoint up[] = {{target.x + target.w, target.y}, {target.x, target.y + target.h}};
  list.Lines(down, 2, {0, 0, 0, 255});
  list.Lines(up, 2, {0, 0, 0, 255});
}
