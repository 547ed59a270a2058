#include "engine/text/GlyphAtlas.h"

#include "engine/base/Context.h"

namespace dusk {
namespace {

constexpr int kSide = 2048;
// A clear pixel around each glyph lets its edge fade out when it is stretched.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::getInstance() { return processContext().get<GlyphAtlas>(); }

const GlyphAtlas::Glyph& GlyphAtlas::get(const Key& key) {
  if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
  const GlyphImage image = Fonts::getInstance().render(key.font, key.character, key.pixelSize, key.outline);
  const int width = image.pixels.width + 2 * kMargin;
  const int height = image.pixels.height + 2 * kMargin;
  if (image.pixels.data.empty() || std::max(width, height) > kSide) return m_glyphs[key];

  makeRoom(width, height);
  m_texture->paste(image.pixels, m_x + kMargin, m_shelfTop + kMargin);
  const Rect source(m_x, m_shelfTop, width, height);
  m_x += width;
  m_shelfBottom = std::max(m_shelfBottom, m_shelfTop + height);
  return m_glyphs[key] = {m_texture, source, Vec2(image.left - kMargin, image.top + kMargin - height)};
}

void GlyphAtlas::makeRoom(int width, int height) {
  if (m_x + width > kSide) {
    m_x = 0;
    m_shelfTop = m_shelfBottom;
  }
  if (m_texture && m_shelfTop + height <= kSide) return;
  m_glyphs.clear();
  m_texture = std::make_shared<Texture>(Pixels(kSide, kSide));
  m_x = m_shelfTop = m_shelfBottom = 0;
}

}  // namespace dusk
