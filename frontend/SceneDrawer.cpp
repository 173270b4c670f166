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
// High contrast: a black canvas, a heavy black outline on every label, a bright frame round every
// button that shows a picture, and panels' dims that hide more of what lies under them.
constexpr Color contrastBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color contrastOutline{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float contrastOutlineWidth = 3.0f;  // canvas units
constexpr Color contrastFrame{1.0f, 0.85f, 0.0f, 1.0f};
constexpr float contrastFrameWidth = 3.0f;  // canvas units
constexpr float contrastDimAlpha = 0.85f;
constexpr Color placeholderColor{1.0f, 0.0f, 1.0f, 1.0f};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

SDL_FRect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The whole pixels that `rect` touches.
SDL_Rect Enclosing(const PixelRect& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.x + rect.width)) - left, static_cast<int>(std::ceil(rect.y + rect.height)) - top};
}

// The part of `rect` (and of its texture, as fractions in `source`) that a fill amount shows.
PixelRect Filled(const Image& image, PixelRect rect, SDL_FRect& source) {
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
  box = letterbox;
  frameSeconds = seconds;
  heldButton = held ? HeldButton(scene, *held) : nullptr;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, nullptr);
  if (!box.drawable()) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    return;
  }
  // One clear in the canvas's colour, then black bars on the sides that are left over: every pixel is
  // filled once (a software renderer pays for each).
  SetDrawColor(renderer, DisplayPreferences::current.highContrast ? contrastBackground : background);
  SDL_RenderClear(renderer);
  const PixelRect canvas = box.canvas();
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  const float right = canvas.x + canvas.width;
  const float bottom = canvas.y + canvas.height;
  const SDL_FRect bars[] = {{0.0f, 0.0f, canvas.x, static_cast<float>(outputHeight)},
                            {right, 0.0f, static_cast<float>(outputWidth) - right, static_cast<float>(outputHeight)},
                            {0.0f, 0.0f, static_cast<float>(outputWidth), canvas.y},
                            {0.0f, bottom, static_cast<float>(outputWidth), static_cast<float>(outputHeight) - bottom}};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_FRect& bar : bars)
    if (bar.w > 0.0f && bar.h > 0.0f) SDL_RenderFillRectF(renderer, &bar);
  clip = Enclosing(canvas);
  SDL_RenderSetClipRect(renderer, &clip);

  drawn.clear();
  for (auto& [key, clock] : figureClocks) clock.seen = false;
  for (size_t i = 0; i < scene.rootCount(); ++i) DrawObject(scene.GetRoot(i));
  std::erase_if(figureClocks, [](const auto& item) { return !item.second.seen; });
  labelCache.Sweep();
  spriteCache.EndFrame();
}

void SceneDrawer::DrawObject(const GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  const CanvasRect rect = DrawnRect(object);
  if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) DrawImage(object, rect);
  if (const auto* graph = object.GetComponent<Graph>(); graph && graph->enabled()) DrawGraph(*graph, rect);
  if (const auto* figure = object.GetComponent<SkeletonAnimation>(); figure && figure->enabled()) DrawFigure(*figure);
  if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) DrawText(object, rect);
  const auto* view = object.GetComponent<ScrollView>();
  if (!view || !view->enabled()) {
    for (size_t i = 0; i < object.childCount(); ++i) DrawObject(object.GetChild(i));
    return;
  }
  // A list draws inside its viewport only, as the hit-test reaches it.
  const SDL_Rect outer = clip;
  const SDL_Rect viewport = Enclosing(box.ToPixels(rect));
  if (!SDL_IntersectRect(&outer, &viewport, &clip)) {
    clip = outer;
    return;
  }
  SDL_RenderSetClipRect(renderer, &clip);
  for (size_t i = 0; i < object.childCount(); ++i) DrawObject(object.GetChild(i));
  clip = outer;
  SDL_RenderSetClipRect(renderer, &clip);
}

void SceneDrawer::DrawImage(const GameObject& object, const CanvasRect& rect) {
  const Image& image = *object.GetComponent<Image>();
  const bool contrast = DisplayPreferences::current.highContrast;
  Color tint = image.color;
  if (contrast && image.blocksInput && tint.a > 0.0f) tint.a = std::max(tint.a, contrastDimAlpha);
  const auto* button = object.GetComponent<Button>();
  if (button && button->enabled()) {
    if (!button->interactable)
      tint = Times(tint, button->disabledTint);
    else if (button == heldButton)
      tint = Times(tint, button->pressedTint);
  }
  if (tint.a <= 0.0f || image.fillAmount() <= 0.0f) return;
  CanvasRect placed = rect;
  if (!object.GetComponent<RectTransform>())
    placed = {rect.x - defaultImageSize.x / 2.0f, rect.y - defaultImageSize.y / 2.0f, defaultImageSize.x,
              defaultImageSize.y};
  const PixelRect whole = box.ToPixels(placed);
  if (whole.width <= 0.0f || whole.height <= 0.0f) return;
  SDL_FRect part{};
  const SDL_FRect target = ToSdl(Filled(image, whole, part));
  if (image.sprite.empty()) {
    SetDrawColor(renderer, tint);
    SDL_RenderFillRectF(renderer, &target);
    return;
  }
  const int width = static_cast<int>(std::lround(whole.width));
  const int height = static_cast<int>(std::lround(whole.height));
  SDL_Texture* texture = spriteCache.Get(image.sprite, std::max(width, 1), std::max(height, 1));
  if (!texture) return DrawPlaceholder(whole);
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  const SDL_Rect source{static_cast<int>(std::lround(part.x * width)), static_cast<int>(std::lround(part.y * height)),
                        std::max(1, static_cast<int>(std::lround(part.w * width))),
                        std::max(1, static_cast<int>(std::lround(part.h * height)))};
  SDL_RenderCopyF(renderer, texture, &source, &target);
  if (contrast && button && button->enabled()) DrawFrame(whole);
}

void SceneDrawer::DrawFrame(const PixelRect& rect) {
  const float width = std::max(1.0f, contrastFrameWidth * box.scale());
  const SDL_FRect edges[] = {{rect.x, rect.y, rect.width, width},
                             {rect.x, rect.y + rect.height - width, rect.width, width},
                             {rect.x, rect.y, width, rect.height},
                             {rect.x + rect.width - width, rect.y, width, rect.height}};
  SetDrawColor(renderer, contrastFrame);
  SDL_RenderFillRectsF(renderer, edges, 4);
}

void SceneDrawer::DrawText(const GameObject& object, const CanvasRect& rect) {
  const Text& text = *object.GetComponent<Text>();
  if (text.GetText().empty() || text.color.a <= 0.0f) return;
  const bool inRect = object.GetComponent<RectTransform>() != nullptr;
  const float scale = box.scale();
  LabelLook look;
  look.revision = text.revision();
  look.text = text.GetText();
  const DisplayPreferences& display = DisplayPreferences::current;
  look.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * display.uiScale * scale)));
  look.color = text.color;
  look.outlineColor = display.highContrast ? contrastOutline : text.outlineColor;
  const float outlineWidth = display.highContrast ? std::max(text.outlineWidth, contrastOutlineWidth) : text.outlineWidth;
  look.outlinePixels = look.outlineColor.a > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
  const bool fitted = inRect && !rect.Empty();
  look.wrapPixels = static_cast<int>(std::lround((inRect && rect.width > 0.0f ? rect.width : defaultWrapWidth) * scale));
  look.alignment = static_cast<int>(text.alignment);
  if (fitted) {
    look.fitWidth = static_cast<int>(std::floor(rect.width * scale));
    look.fitHeight = static_cast<int>(std::floor(rect.height * scale));
    look.minPixelSize = std::max(1, static_cast<int>(std::lround(text.minFontSize * scale)));
    look.singleLine = text.singleLine;
  }
  const RenderedLabel& label = labelCache.Get(&text, look, [this](const LabelLook& wanted) { return labelRenderer.Render(wanted); });

  const PixelRect area = box.ToPixels(rect);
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
    SDL_RenderCopyF(renderer, piece.texture.get(), nullptr, &target);
  }
}

void SceneDrawer::DrawGraph(const Graph& graph, const CanvasRect& rect) {
  const PixelRect area = box.ToPixels(rect);
  if (area.width <= 0.0f || area.height <= 0.0f) return;
  const float bottom = area.y + area.height;
  const float width = std::max(1.0f, graph.lineWidth * box.scale());
  // A thick line is the thin one drawn again, shifted by whole pixels up and down (for the flat parts)
  // and left and right (for the steep parts).
  const auto thick = [&](const std::vector<SDL_FPoint>& line) {
    const int passes = std::max(1, static_cast<int>(std::lround(width)));
    std::vector<SDL_FPoint> moved(line.size());
    for (int pass = 0; pass < passes; ++pass) {
      const float shift = static_cast<float>(pass) - static_cast<float>(passes - 1) / 2.0f;
      for (const SDL_FPoint across : {SDL_FPoint{0.0f, shift}, SDL_FPoint{shift, 0.0f}}) {
        for (size_t i = 0; i < line.size(); ++i) moved[i] = {line[i].x + across.x, line[i].y + across.y};
        SDL_RenderDrawLinesF(renderer, moved.data(), static_cast<int>(moved.size()));
      }
    }
  };
  SetDrawColor(renderer, graph.axisColor);
  thick({{area.x, area.y}, {area.x, bottom}, {area.x + area.width, bottom}});
  std::vector<SDL_FPoint> line;
  line.reserve(graph.points().size());
  for (const Graph::Point& point : graph.points()) {
    const Vector2 at = graph.Place(point);
    line.push_back({area.x + at.x * area.width, bottom - at.y * area.height});
  }
  if (line.size() == 1) line.push_back({line.front().x + 1.0f, line.front().y});  // a lone point shows as a dot
  if (line.empty()) return;
  SetDrawColor(renderer, graph.lineColor);
  thick(line);
}

int SceneDrawer::FrameCount(const std::string& stem) {
  auto [found, added] = frameCounts.try_emplace(stem, 0);
  if (added)
    while (spriteCache.Has(stem + std::to_string(found->second + 1))) ++found->second;
  return found->second;
}

void SceneDrawer::DrawFigure(const SkeletonAnimation& figure) {
  const auto* track = figure.GetCurrent(0);
  if (!track) return;
  FigureClock& clock = figureClocks[&figure];
  if (clock.animation != track->animation) clock = {track->animation, 0.0, true};
  clock.seen = true;
  clock.elapsed += frameSeconds * std::max(0.0f, figure.timeScale);

  // A figure with no skin set wears the default one.
  const std::string stem = "figures/" + (figure.skin.empty() ? std::string("default") : figure.skin) + "/" + track->animation + "_";
  const int frames = FrameCount(stem);
  int frame = static_cast<int>(clock.elapsed * figureFramesPerSecond);
  frame = frames == 0 ? 0 : track->loop ? frame % frames : std::min(frame, frames - 1);
  // The scales of the object and its ancestors size the figure; a negative one across mirrors it.
  Vector2 scale{1.0f, 1.0f};
  for (const GameObject* at = &figure.gameObject(); at; at = at->parent()) {
    scale.x *= at->localScale.x;
    scale.y *= at->localScale.y;
  }
  const Vector2 size{figureSize.x * std::abs(scale.x), figureSize.y * std::abs(scale.y)};
  const CanvasRect point = DrawnRect(figure.gameObject());
  const Vector2 feet{point.x, point.y};
  const PixelRect rect = box.ToPixels(CanvasRect{feet.x - size.x / 2.0f, feet.y - size.y, size.x, size.y});
  SDL_Texture* texture = spriteCache.Get(stem + std::to_string(frame + 1), static_cast<int>(std::lround(rect.width)),
                                         static_cast<int>(std::lround(rect.height)));
  if (!texture) return DrawPlaceholder(rect);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_FRect target = ToSdl(rect);
  SDL_RenderCopyExF(renderer, texture, nullptr, &target, 0.0, nullptr, scale.x < 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SceneDrawer::DrawPlaceholder(const PixelRect& rect) {
  ++placeholders;
  const SDL_FRect target = ToSdl(rect);
  SetDrawColor(renderer, placeholderColor);
  SDL_RenderFillRectF(renderer, &target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderDrawLineF(renderer, target.x, target.y, target.x + target.w, target.y + target.h);
  SDL_RenderDrawLineF(renderer, target.x + target.w, target.y, target.x, target.y + target.h);
}
