// Drawing the scene twice (with its labels, then without them for what lies under them) and holding
// every drawn label to the rules of the header.
#include "tests/layout/LayoutCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "frontend/Markup.h"

namespace {

constexpr float slack = 0.5f;           // canvas units a box may pass an edge by (rounding to pixels)
constexpr float overlapMinimum = 1.0f;  // canvas units both ways before two boxes count as overlapping
constexpr float outlineBackdropWidth = 2.0f;
constexpr double contrastPercentile = 0.1;  // the share of the letters' pixels allowed to read worse

// What the check needs to know of each object drawn, in draw order.
struct Drawn {
  const GameObject* object = nullptr;
  int order = 0;
  CanvasRect rect;
  bool world = false;    // under a root with a scrolling Space
  bool overlay = false;  // marked Overlay, itself or an ancestor
  bool blocker = false;  // an enabled input-blocking image
  bool dim = false;      // a blocker that shows
  bool shown = false;    // a picture that shows, in a rectangle
  bool opaque = false;   // a picture that hides what lies under it
  bool button = false;   // a button that shows a picture
};

std::string Box(const CanvasRect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f %.1f x %.1f)", r.x, r.y, r.width, r.height);
  return text;
}

std::string Hex(Color c) {
  char text[16];
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

bool Inside(const CanvasRect& inner, const CanvasRect& outer) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

CanvasRect Intersection(const CanvasRect& a, const CanvasRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The part of `letters` that the list views around `object` let through: the drawer clips to them, so
// a row scrolled out of its list is not read.
CanvasRect Clipped(const GameObject& object, CanvasRect letters) {
  for (const ScrollView* view = ScrollView::Around(object); view && !letters.Empty(); view = ScrollView::Around(view->gameObject()))
    letters = Intersection(letters, view->Viewport());
  return letters;
}

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
  const CanvasRect both = Intersection(a, b);
  return both.width > overlapMinimum && both.height > overlapMinimum;
}

const CanvasRect canvas{0.0f, 0.0f, Space::canvasWidth, Space::canvasHeight};

Color Over(Color top, Color under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.0f};
}

class Walk {
 public:
  explicit Walk(const Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i) {
      const GameObject& root = scene.GetRoot(i);
      Visit(root, root.GetComponent<Space>() != nullptr, false);
    }
  }

  const Drawn& Of(const GameObject& object) const { return drawn[index.at(&object)]; }
  const std::vector<Drawn>& all() const { return drawn; }

  // The topmost input-blocking image drawn before `item` and under `point`; nullptr on the bare
  // world or canvas.
  const Drawn* LayerOf(const Drawn& item, Vector2 point) const {
    const Drawn* layer = nullptr;
    for (const Drawn& other : drawn) {
      if (other.order > item.order) break;
      if (other.blocker && other.rect.Contains(point)) layer = &other;
    }
    return layer;
  }
  // Layers compare as the blocking image, or as the bare world or canvas.
  long LayerKey(const Drawn& item, Vector2 point) const {
    const Drawn* layer = LayerOf(item, point);
    return layer ? layer->order : item.world ? -2 : -1;
  }
  // Under a dim or a picture drawn later: not being read now.
  bool Covered(const Drawn& item, const CanvasRect& letters) const {
    for (const Drawn& other : drawn) {
      if (other.order <= item.order || item.object->IsChildOf(*other.object)) continue;
      if (other.dim && other.rect.Contains(letters.Centre())) return true;
      if (other.opaque && Inside(letters, other.rect)) return true;
    }
    return false;
  }
  // The panel a label on a dim's layer is drawn on: its nearest ancestor with a picture and a
  // rectangle, drawn over that dim, that is no button (a button's caption may sit beside its picture,
  // on the surface the button is laid on); where that is the dim itself (a panel laid beside its
  // labels), the first picture drawn over the dim that the letters cross, again no button.
  const Drawn* PanelOf(const Drawn& item, const Drawn& layer, const CanvasRect& letters) const {
    for (const GameObject* at = item.object->parent(); at && at != layer.object; at = at->parent()) {
      const auto found = index.find(at);
      if (found == index.end() || drawn[found->second].order < layer.order) break;
      const auto* image = at->GetComponent<Image>();
      if (image && image->enabled() && at->GetComponent<RectTransform>() && !at->GetComponent<Button>())
        return &drawn[found->second];
    }
    for (const Drawn& other : drawn) {
      if (other.order <= layer.order || other.object == item.object || !other.shown || other.object->GetComponent<Button>()) continue;
      if (other.order >= item.order) break;
      if (Overlap(other.rect, letters)) return &other;
    }
    return nullptr;
  }

 private:
  void Visit(const GameObject& object, bool world, bool overlay) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    Drawn item;
    item.object = &object;
    item.order = static_cast<int>(drawn.size());
    item.rect = DrawnRect(object);
    item.world = world;
    item.overlay = overlay || object.GetComponent<Overlay>() != nullptr;
    const auto* image = object.GetComponent<Image>();
    const bool shown = image && image->enabled() && image->color.a > 0.0f && image->fillAmount() > 0.0f && !item.rect.Empty() &&
                       object.GetComponent<RectTransform>();
    item.blocker = image && image->enabled() && image->blocksInput;
    item.shown = shown;
    item.dim = item.blocker && shown;
    item.opaque = shown && image->color.a >= 0.99f && image->fillAmount() >= 1.0f;
    const auto* button = object.GetComponent<Button>();
    item.button = shown && button && button->enabled();
    index[&object] = drawn.size();
    drawn.push_back(item);
    for (size_t i = 0; i < object.childCount(); ++i) Visit(object.GetChild(i), world, item.overlay);
  }

  std::vector<Drawn> drawn;
  std::unordered_map<const GameObject*, size_t> index;
};

// A drawn label with what the check works out about it.
struct Checked {
  const SceneDrawer::DrawnLabel* label;
  const Drawn* drawn;
  CanvasRect seen;  // the letters on the canvas
  long layer;
};

// The backdrop's pixels, read from a frame drawn without labels.
class Backdrop {
 public:
  explicit Backdrop(SDL_Surface* surface) : surface(surface) {}
  // The contrast that all but `contrastPercentile` of the box's pixels reach against `ink`, and the
  // backdrop colour at that pixel.
  std::pair<float, Color> LowContrast(const CanvasRect& box, Color ink) const {
    const int left = std::max(0, static_cast<int>(std::floor(box.x)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y)));
    const int right = std::min(surface->w, static_cast<int>(std::ceil(box.x + box.width)));
    const int bottom = std::min(surface->h, static_cast<int>(std::ceil(box.y + box.height)));
    const int area = std::max(1, (right - left) * (bottom - top));
    const int step = std::max(1, static_cast<int>(std::sqrt(area / 4000.0)));
    std::vector<std::pair<float, Color>> samples;
    for (int y = top; y < bottom; y += step)
      for (int x = left; x < right; x += step) {
        const Color under = At(x, y);
        samples.emplace_back(ContrastRatio(Over(ink, under), under), under);
      }
    if (samples.empty()) return {21.0f, ink};
    const size_t at = static_cast<size_t>(contrastPercentile * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return samples[at];
  }

 private:
  Color At(int x, int y) const {
    const uint32_t pixel = static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    return {static_cast<float>((pixel >> 16) & 0xFF) / 255.0f, static_cast<float>((pixel >> 8) & 0xFF) / 255.0f,
            static_cast<float>(pixel & 0xFF) / 255.0f, 1.0f};
  }
  SDL_Surface* surface;
};

void CheckSpill(const Checked& item, const Walk& walk, std::vector<LayoutFinding>& findings) {
  const auto& label = *item.label;
  const std::string path = label.object->Path();
  if (label.rect && !Inside(label.letters, *label.rect))
    findings.push_back({LayoutFinding::Kind::Spill, path, "letters " + Box(label.letters) + " leave its rectangle " + Box(*label.rect)});
  if (label.cut)
    findings.push_back({LayoutFinding::Kind::Cut, path, "\"" + label.text->GetText() + "\" does not fit " + Box(*label.rect) +
                                                          " at " + std::to_string(label.pixelSize) + " px"});
  if (!item.drawn->world && !Inside(label.letters, canvas))
    findings.push_back({LayoutFinding::Kind::Spill, path, "letters " + Box(label.letters) + " leave the canvas"});
  const Drawn* layer = walk.LayerOf(*item.drawn, item.seen.Centre());
  const Drawn* panel = layer ? walk.PanelOf(*item.drawn, *layer, item.seen) : nullptr;
  if (panel && !Inside(label.letters, panel->rect))
    findings.push_back({LayoutFinding::Kind::Spill, path + " & " + panel->object->Path(),
                        "letters " + Box(label.letters) + " leave the panel " + Box(panel->rect)});
}

void CheckContrast(const Checked& item, const Backdrop& backdrop, std::vector<LayoutFinding>& findings) {
  const auto& label = *item.label;
  const bool outlined = label.outlineColor.a >= 0.99f && label.outlineWidth >= outlineBackdropWidth;
  float worst = 1e9f;
  Color worstInk;
  Color worstUnder;
  for (const TextRun& run : ParseMarkup(label.text->GetText(), label.text->color)) {
    const auto [ratio, under] = outlined ? std::pair{ContrastRatio(Over(run.color, label.outlineColor), label.outlineColor), label.outlineColor}
                                         : backdrop.LowContrast(item.seen, run.color);
    if (ratio < worst) worst = ratio, worstInk = run.color, worstUnder = under;
  }
  if (worst >= minimumContrast) return;
  char text[160];
  std::snprintf(text, sizeof text, "%.2f:1, %s on %s%s", worst, Hex(worstInk).c_str(), Hex(worstUnder).c_str(),
                outlined ? " (its outline)" : "");
  findings.push_back({LayoutFinding::Kind::Contrast, label.object->Path(), text});
}

void CheckOverlaps(const std::vector<Checked>& labels, const Walk& walk, std::vector<LayoutFinding>& findings) {
  const auto related = [](const GameObject& a, const GameObject& b) { return a.IsChildOf(b) || b.IsChildOf(a); };
  for (size_t i = 0; i < labels.size(); ++i) {
    const Checked& a = labels[i];
    if (a.drawn->overlay) continue;
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const Checked& b = labels[j];
      if (b.drawn->overlay || b.layer != a.layer || !Overlap(a.seen, b.seen)) continue;
      findings.push_back({LayoutFinding::Kind::Overlap, a.label->object->Path() + " & " + b.label->object->Path(),
                          "letters " + Box(a.seen) + " and " + Box(b.seen)});
    }
    for (const Drawn& button : walk.all()) {
      if (!button.button || button.overlay || related(*a.label->object, *button.object)) continue;
      const CanvasRect shown = Clipped(*button.object, Intersection(button.rect, canvas));
      if (shown.Empty() || walk.LayerKey(button, shown.Centre()) != a.layer || !Overlap(a.seen, shown)) continue;
      if (walk.Covered(button, shown)) continue;
      findings.push_back({LayoutFinding::Kind::Overlap, a.label->object->Path() + " & " + button.object->Path(),
                          "letters " + Box(a.seen) + " and button " + Box(button.rect)});
    }
  }
}

}  // namespace

const char* NameOf(LayoutFinding::Kind kind) {
  switch (kind) {
    case LayoutFinding::Kind::Spill: return "spill";
    case LayoutFinding::Kind::Cut: return "cut";
    case LayoutFinding::Kind::Overlap: return "overlap";
    case LayoutFinding::Kind::Contrast: return "contrast";
  }
  return "?";
}

std::string ToString(const LayoutFinding& finding) {
  return std::string(NameOf(finding.kind)) + ": " + finding.paths + ": " + finding.numbers;
}

std::vector<LayoutFinding> CheckLayout(const Scene& scene, const SceneDrawer::Files& art) {
  const int width = static_cast<int>(Space::canvasWidth);
  const int height = static_cast<int>(Space::canvasHeight);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
  SceneDrawer drawer(renderer.get(), art);
  drawer.ShowLabels(false);
  drawer.Draw(scene, Letterbox(width, height), 0.0, std::nullopt);
  SDL_RenderPresent(renderer.get());
  const Backdrop backdrop(surface.get());

  const Walk walk(scene);
  std::vector<Checked> labels;
  for (const SceneDrawer::DrawnLabel& label : drawer.drawnLabels()) {
    const Drawn& drawn = walk.Of(*label.object);
    const CanvasRect seen = Clipped(*label.object, Intersection(label.letters, canvas));
    if (seen.Empty() || walk.Covered(drawn, seen)) continue;
    labels.push_back({&label, &drawn, seen, walk.LayerKey(drawn, seen.Centre())});
  }
  std::vector<LayoutFinding> findings;
  for (const Checked& item : labels) {
    CheckSpill(item, walk, findings);
    CheckContrast(item, backdrop, findings);
  }
  CheckOverlaps(labels, walk, findings);
  return findings;
}

std::vector<LayoutFinding> NewFindings(const std::vector<LayoutFinding>& before, const std::vector<LayoutFinding>& after) {
  std::vector<LayoutFinding> added;
  for (const LayoutFinding& finding : after)
    if (std::find(before.begin(), before.end(), finding) == before.end()) added.push_back(finding);
  return added;
}
