/*
 * Renders a character once for its font, size and outline, packs it into a shared texture and
 * returns its place there. When no room is left, the table, the texture and the packing start
 * again together, and characters are rendered anew as they are asked for.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Context.h"

namespace dusk {
namespace {

// A clear pixel around each glyph lets its edge fade out when it is stretched.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::getInstance() { return processContext().get<GlyphAtlas>(); }

const GlyphAtlas::Glyph& GlyphAtlas::get(const Key& key) {
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
  const GlyphImage image = Fonts::getInstance().render(key.font, key.character, key.pixelSize, key.outline);
  const int width = image.pixels.width + 2 * kMargin;
  const int height = image.pixels.height + 2 * kMargin;
  // Blank and oversized glyphs are remembered with a null texture, so they are not rendered again.
  if (image.pixels.data.empty() || std::max(width, height) > kSide) return m_glyphs[key];

  // This may clear the table, so the new entry is added only afterwards.
  const glm::ivec2 place = makeRoom({width, height});
  m_texture->paste(image.pixels, place.x + kMargin, place.y + kMargin);
  const Rect source(place.x, place.y, width, height);
  // With a top of 16 and an image 20 high, the height with margins is 22 and the lower edge lies
  // at 16 + 1 - 22 = -5.
  return m_glyphs[key] = {m_texture, source, Vec2(image.left - kMargin, image.top + kMargin - height)};
}

glm::ivec2 GlyphAtlas::makeRoom(PixelSize size) {
  if (const auto place = m_shelves.take(size)) return *place;
  m_glyphs.clear();
  m_texture = std::make_shared<Texture>(Pixels(kSide, kSide, {}, Texture::kStoredOrder));
  m_shelves = Shelves({kSide, kSide});
  return m_shelves.take(size).value();
}

}  // namespace dusk
