// Laying out and rasterising labels.
#include "frontend/LabelRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "frontend/DrawList.h"
#include "frontend/Markup.h"

namespace {
// Turns a label's look into textures placed from its top-left corner. The marked-up text becomes
// coloured runs, the runs become lines of segments, and each segment becomes one texture, or two
// when there is an outline. A label that must fit a rectangle is laid out again at smaller sizes
// until it fits, and is cut with an ellipsis when even the smallest is too big. Measuring and
// drawing share the fonts kept open by size and outline, each stamped with the number of the
// render that last used it; fonts are closed only after a layout is finished with them.
SDL_Color ToSdl(Color color) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// A stretch of one colour within a line; neighbours differ in colour, because Append merges equal
// ones.
struct Segment {
  std::string text;
  Color color;
};
using Line = std::vector<Segment>;

// Empty text and text that cannot be measured both count as 0 wide.
int TextWidth(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  return text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 ? 0 : width;
}

// The segments are joined before measuring, so a change of colour does not split the measurement.
int LineWidth(TTF_Font* font, const Line& line) {
  std::string all;
  for (const Segment& segment : line) all += segment.text;
  return TextWidth(font, all);
}

// Text in the colour the line already ends with joins its last segment, so words of one colour are
// rasterised together.
void Append(Line& line, std::string text, Color color) {
  if (!line.empty() && line.back().color == color)
    line.back().text += text;
  else
    line.push_back({std::move(text), color});
}

void TrimEnd(Line& line) {
  while (!line.empty()) {
    std::string& text = line.back().text;
    // For a segment of spaces alone the search gives npos, and npos + 1 is 0, so all of it is
    // erased. The emptied segment is then removed and the one before it trimmed: "ab " followed by
    // "  " leaves "ab".
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) return;
    line.pop_back();
  }
}

// Breaks the runs into lines at '\n' and, when `wrap` > 0, before a word that would pass it. The
// spaces a line ends with are dropped, so they neither widen nor shift it.
std::vector<Line> LayOut(TTF_Font* font, const std::vector<TextRun>& runs, int wrap) {
  // There is one line from the start, so even empty text yields a line; Lay relies on this when it
  // takes the widest.
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    size_t at = 0;
    while (at < run.text.size()) {
      if (run.text[at] == '\n') {
        lines.emplace_back();
        ++at;
        continue;
      }
      // A word with the spaces after it.
      size_t end = run.text.find_first_of(" \n", at);
      // In "go  on" the first space is at 2 and the next word at 4, so the word taken is "go  ".
      // When the search stops at a line break, the end stays there and the break is handled on the
      // next turn.
      end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
      end = end == std::string::npos ? run.text.size() : end;
      std::string word = run.text.substr(at, end - at);
      at = end;
      // An empty line takes its word whatever the width, so a word wider than the wrap stands
      // alone and passes it.
      if (wrap > 0 && !lines.back().empty()) {
        Line trial = lines.back();
        std::string trimmed = word;
        // Measured without its trailing spaces, so that a word which just fits is not moved down
        // because of them.
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        Append(trial, trimmed, run.color);
        if (LineWidth(font, trial) > wrap) lines.emplace_back();
      }
      Append(lines.back(), std::move(word), run.color);
    }
  }
  for (Line& line : lines) TrimEnd(line);
  return lines;
}

// The lines of a label at one size, and the room they take without the outline.
struct Layout {
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  int lineSkip = 0;
};

// The height counts empty lines too: three lines with a skip of 20 take 60.
Layout LayOutAt(TTF_Font* font, const std::vector<TextRun>& runs, int wrap) {
  Layout layout{LayOut(font, runs, wrap)};
  for (const Line& line : layout.lines) layout.width = std::max(layout.width, LineWidth(font, line));
  layout.lineSkip = TTF_FontLineSkip(font);
  layout.height = layout.lineSkip * static_cast<int>(layout.lines.size());
  return layout;
}

// Drops the last character of `line` (a whole UTF-8 sequence) and the spaces before it.
void DropLastCharacter(Line& line) {
  // The line must not be empty. Continuation bytes go first, then the byte that leads them: for C3
  // A9, A9 is dropped and then C3.
  std::string& text = line.back().text;
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  if (text.empty()) line.pop_back();
  TrimEnd(line);
}

// Cuts `line` short enough that it and an ellipsis after it fit `width`.
void Ellipsise(TTF_Font* font, Line& line, int width, Color base) {
  static const std::string ellipsis = "\xE2\x80\xA6";  // U+2026
  TrimEnd(line);
  const auto withEllipsis = [&] {
    Line trial = line;
    // The ellipsis takes the colour of the text it follows, or the base colour once nothing is
    // left of the line.
    Append(trial, ellipsis, trial.empty() ? base : trial.back().color);
    return trial;
  };
  while (!line.empty() && LineWidth(font, withEllipsis()) > width) DropLastCharacter(line);
  // When every character had to go, the ellipsis stands alone, even if it is itself wider than the
  // room.
  line = withEllipsis();
}

// Keeps the lines that fit `height` and cuts every line that passes `width`, or that ends where
// the text went on, with an ellipsis. True when anything was cut.
bool CutToFit(TTF_Font* font, Layout& layout, int width, int height, Color base) {
  // A height of 50 with a skip of 20 keeps 2 lines; a height of 15 still keeps one. The inner
  // maximum guards against dividing by zero.
  const size_t fitting = static_cast<size_t>(std::max(1, height / std::max(1, layout.lineSkip)));
  bool cut = false;
  if (layout.lines.size() > fitting) {
    layout.lines.resize(fitting);
    // The last line kept gets its ellipsis even when it is narrow enough, to show that text
    // followed.
    Ellipsise(font, layout.lines.back(), width, base);
    cut = true;
  }
  for (Line& line : layout.lines) {
    if (LineWidth(font, line) <= width) continue;
    Ellipsise(font, line, width, base);
    cut = true;
  }
  // The cuts changed the lines, so both measures are taken afresh.
  layout.width = 0;
  for (const Line& line : layout.lines) layout.width = std::max(layout.width, LineWidth(font, line));
  layout.height = layout.lineSkip * static_cast<int>(layout.lines.size());
  return cut;
}

std::shared_ptr<SDL_Texture> Rasterise(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, Color color,
                                       int& width, int& height) {
  // Drawn opaque; the colour's alpha is applied once, as the texture's modulation below.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl({color.r, color.g, color.b, 1.0f}));
  if (!surface) return nullptr;
  width = surface->w;
  height = surface->h;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, ToSdl(color).a);
  // The texture is destroyed with the last copy of the piece that holds it.
  return {texture, SDL_DestroyTexture};
}
}  // namespace

LabelRenderer::LabelRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer(renderer), fontFile(std::move(fontFile)) {
  // SDL_ttf counts its users, so every renderer can start and stop it.
  if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

LabelRenderer::~LabelRenderer() {
  // The fonts must be closed while SDL_ttf is still running, so before TTF_Quit.
  for (auto& [key, open] : fonts) TTF_CloseFont(open.font);
  TTF_Quit();
}

// The outline is a setting of the opened font, so each pair of size and outline has a font of its
// own.
TTF_Font* LabelRenderer::Font(int pixelSize, int outline) {
  if (fontFailed) return nullptr;
  const auto key = std::make_pair(pixelSize, outline);
  if (auto found = fonts.find(key); found != fonts.end()) {
    found->second.lastUsed = renders;
    return found->second.font;
  }
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (!font) {
    Log::Error("labels are drawn as placeholders: the font " + fontFile.string() + " could not be opened (" +
               TTF_GetError() + ")");
    // From here on every request returns null, even for sizes already open, and nothing more is
    // logged.
    fontFailed = true;
    return nullptr;
  }
  TTF_SetFontOutline(font, outline);
  fonts.emplace(key, OpenFont{font, renders});
  return font;
}

// Closes the fonts used longest ago while more than maxFonts are open; never one the last Render used.
void LabelRenderer::CloseUnused() {
  while (fonts.size() > maxFonts) {
    auto oldest = std::min_element(fonts.begin(), fonts.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    // If the oldest font was used by this render, all of them were, so more than maxFonts may stay
    // open until a later one.
    if (oldest->second.lastUsed == renders) return;
    TTF_CloseFont(oldest->second.font);
    fonts.erase(oldest);
  }
}

RenderedLabel LabelRenderer::Render(const LabelLook& look) {
  // Counted before laying out, so the fonts Lay asks for carry the new number and CloseUnused
  // spares them.
  ++renders;
  RenderedLabel label = Lay(look);
  CloseUnused();
  return label;
}

RenderedLabel LabelRenderer::Lay(const LabelLook& look) {
  RenderedLabel label;
  int size = std::clamp(look.pixelSize, 1, 512);
  TTF_Font* font = Font(size, 0);
  if (!font) {
    label.fontMissing = true;
    return label;
  }
  // A fully transparent outline counts as none and takes no room.
  const int outline = look.outlineColor.a > 0.0f ? look.outlinePixels : 0;
  const std::vector<TextRun> runs = ParseMarkup(look.text, look.color);
  const bool fitting = look.fitWidth > 0 && look.fitHeight > 0;
  // The outline needs its width on both sides: 100 pixels with an outline of 2 leave 96 for the
  // letters.
  const int roomWidth = std::max(1, look.fitWidth - 2 * outline);
  const int roomHeight = std::max(1, look.fitHeight - 2 * outline);
  const int wrap = !fitting ? look.wrapPixels : look.singleLine ? 0 : roomWidth;
  Layout layout = LayOutAt(font, runs, wrap);
  const auto fits = [&](const Layout& at) { return at.width <= roomWidth && at.height <= roomHeight; };
  if (fitting && !fits(layout)) {
    // The largest size from the smallest allowed up that fits, found by halving the range; at the
    // smallest, what still does not fit is cut.
    int low = std::clamp(look.minPixelSize, 1, size);
    // The full size has just failed, so the search starts one below it. With a smallest size equal
    // to the full one the range is empty and that size is kept.
    int high = size - 1;
    int best = low;
    // From 10 to 39 the first trial is 24; if it fits, the range becomes 25 to 39 and 32 is next.
    // If none fits, the smallest remains the best.
    while (low <= high) {
      const int middle = (low + high) / 2;
      TTF_Font* trial = Font(middle, 0);
      if (!trial) break;
      if (fits(LayOutAt(trial, runs, wrap))) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    size = best;
    font = Font(size, 0);
    if (!font) {
      label.fontMissing = true;
      return label;
    }
    // The layout still holds the lines of the full size, so it is made again at the size chosen.
    layout = LayOutAt(font, runs, wrap);
    if (!fits(layout)) label.cut = CutToFit(font, layout, roomWidth, roomHeight, look.color);
  }
  label.pixelSize = size;
  // Without an outline font the letters are still drawn, just with nothing under them.
  TTF_Font* outlineFont = outline > 0 ? Font(size, outline) : nullptr;
  const std::vector<Line>& lines = layout.lines;
  const float lineSkip = static_cast<float>(layout.lineSkip);
  std::vector<int> widths;
  for (const Line& line : lines) widths.push_back(LineWidth(font, line) + 2 * outline);
  label.width = static_cast<float>(*std::max_element(widths.begin(), widths.end()));
  label.height = lineSkip * static_cast<float>(lines.size()) + 2.0f * static_cast<float>(outline);
  for (size_t row = 0; row < lines.size(); ++row) {
    label.lines.emplace_back();
    for (const Segment& segment : lines[row]) label.lines.back() += segment.text;
    const float spare = label.width - static_cast<float>(widths[row]);
    const auto alignment = static_cast<Text::Alignment>(look.alignment);
    // Centring rounds down to a whole pixel: 5 spare pixels put 2 on the left.
    float x = static_cast<float>(outline) + (alignment == Text::Alignment::Left ? 0.0f
                                             : alignment == Text::Alignment::Right ? spare
                                                                                    : std::floor(spare / 2.0f));
    const float y = static_cast<float>(outline) + lineSkip * static_cast<float>(row);
    for (const Segment& segment : lines[row]) {
      int width = 0;
      int height = 0;
      // The outline's piece is added before its letters, so it lies beneath them. Its texture
      // reaches past the letters by the outline on each side, hence the shift up and left.
      if (outlineFont) {
        int outlineWidth = 0;
        int outlineHeight = 0;
        if (auto texture = Rasterise(renderer, outlineFont, segment.text, look.outlineColor, outlineWidth, outlineHeight))
          label.pieces.push_back({std::move(texture), NewTextureId(), x - static_cast<float>(outline), y - static_cast<float>(outline),
                                  static_cast<float>(outlineWidth), static_cast<float>(outlineHeight)});
      }
      if (auto texture = Rasterise(renderer, font, segment.text, segment.color, width, height))
        label.pieces.push_back({std::move(texture), NewTextureId(), x, y, static_cast<float>(width), static_cast<float>(height)});
      // Advances by the measured width, so a segment that could not be rasterised still leaves its
      // gap.
      x += static_cast<float>(TextWidth(font, segment.text));
    }
  }
  return label;
}
