/*
 * Finds two faces through fontconfig, then measures and renders single characters with them. Both
 * requests choose the face in the same way, so a character's width and image come from the same
 * font. Each face opens its file twice over one reader: one font stays at a fixed large size for
 * widths, the other changes size and outline with each rendering. SDL_ttf must be started before
 * the faces are made and stopped after they are gone.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"
#include "engine/text/FontReader.h"

namespace dusk {
namespace {

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kHeadingFamily = "Smiley Sans";
// Widths are read at this size, where rounding to whole pixels hardly matters.
constexpr int kMeasuringSize = 512;

struct FontFile {
  std::string path;
  int index = 0;
};

using FontConfig = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The family's file or, failing that, the machine's best font for Chinese.
FontFile findFont(FcConfig* config, const char* family) {
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
  // The language guides fontconfig to a font with Chinese characters when the family is not there.
  FcPatternAddString(wanted.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(fmt::format("the font {} is not installed", family));
  }
  // The path belongs to the match, so it is copied into the result before the match is destroyed.
  FontFile file{reinterpret_cast<const char*>(path)};
  // A collection holds several fonts in one file, and this tells which one is meant. Without an
  // entry the index stays 0.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

// Cuts the clear margin off a rendered line of white text and multiplies by the alpha.
GlyphImage trim(const SDL_Surface& surface, int penX, int baseline) {
  const auto alphaAt = [&](int x, int y) {
    const auto* row =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    // The pitch counts bytes, so the row is found in bytes first and only then read as 32-bit
    // pixels.
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
  };
  // The bounds start inside out, so the first visible pixel sets all four. Right and bottom are
  // exclusive; a right of 0 after the scan means that nothing was visible, as for a space.
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right == 0) return {};
  // The position is given relative to the pen. With the pen at 2 and the baseline at 20, a glyph
  // whose first visible column is 5 and row is 4 gets left 3 and top 16.
  GlyphImage image{Pixels(right - left, bottom - top), left - penX, baseline - top};
  for (int y = top; y < bottom; ++y) {
    // White multiplied by its alpha is the alpha itself in each channel, so one value fills the
    // pixel.
    for (int x = left; x < right; ++x) image.pixels.at(x - left, y - top).fill(alphaAt(x, y));
  }
  return image;
}

}  // namespace

class Fonts::Face {
 public:
  explicit Face(const FontFile& file) : m_reader(file.path), m_measuring(open(file)), m_drawing(open(file)) {
    // Without hinting, widths stay in proportion to the font size. The font for drawing is hinted
    // lightly to suit the pixel grid.
    TTF_SetFontHinting(m_measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(m_drawing.get(), TTF_HINTING_LIGHT);
  }

  bool has(char32_t character) { return metrics(character).present; }
  float advance(char32_t character) { return metrics(character).advance; }

  GlyphImage render(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = m_drawing.get();
    // The previous call may have left an outline set. It is cleared so that the metrics below are
    // those of the plain glyph, and is then added by hand.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The surface grows to hold what sticks out on the left or at the top, and by the outline all round.
    const int penX = std::max(0, -minX) + outline;
    // With an ascent of 40, a glyph reaching up to 44 and an outline of 2, the baseline lies 46
    // rows below the top of the surface.
    const int baseline = std::max(TTF_FontAscent(font), maxY) + outline;
    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? trim(*surface, penX, baseline) : GlyphImage{};
  }

 private:
  using Opened = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  struct Metrics {
    bool present = false;
    float advance = 0;
  };

  Opened open(const FontFile& file) const {
    // The 1 hands the stream over to SDL_ttf, which closes it together with the font. The size
    // given here lasts for the measuring font; render() sets its own.
    Opened font(TTF_OpenFontIndexRW(m_reader.open(), 1, kMeasuringSize, file.index), TTF_CloseFont);
    if (!font)
      throw std::runtime_error(fmt::format("cannot open the font {}: {}", file.path, TTF_GetError()));
    return font;
  }

  const Metrics& metrics(char32_t character) {
    // One lookup both finds the entry and makes room for a new one, so SDL_ttf is asked only once
    // for a character.
    const auto [entry, isNew] = m_metrics.try_emplace(character);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      // The advance is stored as a share of the font size: 256 pixels at size 512 become 0.5.
      entry->second = {TTF_GlyphIsProvided32(m_measuring.get(), character) != 0,
                       static_cast<float>(advance) / kMeasuringSize};
    }
    return entry->second;
  }

  FontReader m_reader;  // before the fonts that read through it
  Opened m_measuring;
  Opened m_drawing;
  std::unordered_map<char32_t, Metrics> m_metrics;
};

Fonts& Fonts::getInstance() { return processContext().get<Fonts>(); }

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot draw text: {}", TTF_GetError()));
  const FontConfig config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  // The order must match the Font enum, since faceFor() indexes the array by it: text first, then
  // heading.
  m_faces = {std::make_unique<Face>(findFont(config.get(), kTextFamily)),
             std::make_unique<Face>(findFont(config.get(), kHeadingFamily))};
}

Fonts::~Fonts() {
  // The faces must close their fonts before TTF_Quit; left to the member's own destruction, they
  // would do so after it.
  m_faces = {};
  TTF_Quit();
}

Fonts::Face& Fonts::faceFor(Font font, char32_t character) {
  // The comparison serves as the index: Heading gives 1 and Text gives 0, and the line below picks
  // the opposite one.
  Face& own = *m_faces[font == Font::Heading];
  Face& other = *m_faces[font != Font::Heading];
  if (own.has(character)) return own;
  if (other.has(character)) return other;
  // Neither face draws it, so a box would show: the text wants mending, as a missing picture would.
  if (character >= U' ')
    reportMissingAsset(fmt::format("glyph U+{:04X}", static_cast<std::uint32_t>(character)));
  // Control characters below the space also end up here, but without a report.
  return own;
}

float Fonts::advance(Font font, char32_t character) { return faceFor(font, character).advance(character); }

GlyphImage Fonts::render(Font font, char32_t character, int pixelSize, int outline) {
  return faceFor(font, character).render(character, pixelSize, outline);
}

}  // namespace dusk
