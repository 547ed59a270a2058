#include "engine/render/TextureCache.h"

#include "engine/base/AssetError.h"
#include "engine/base/Background.h"
#include "engine/base/ContentPaths.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

// A smaller image is decoded in well under a millisecond, and many that are loaded are never drawn.
constexpr int kPixelsWorthDecodingAhead = 256 * 256;
// What the loading screen loads waits packed, and a smaller image packs to little less than its file.
constexpr int kPixelsWorthPackingAhead = 512 * 1024;

int pixelsOf(const Texture& texture) { return texture.width() * texture.height(); }

}  // namespace

TextureCache& TextureCache::getInstance() { return processContext().get<TextureCache>(); }

TextureRef TextureCache::load(std::string_view name) {
  if (TextureRef cached = find(name)) {
    prepare(*cached);
    return cached;
  }
  const auto file = ContentPaths::getInstance().find(name);
  const auto size = file ? readPngSize(*file) : std::nullopt;
  if (!size) {
    if (file)
      reportDamagedAsset(AssetError(std::string(name), "not a PNG picture"));
    else
      reportMissingAsset(name);
    return nullptr;
  }
  // One that was removed but is still drawn comes back, so that no file is held twice.
  std::weak_ptr<Texture>& known = m_known[std::string(name)];
  TextureRef texture = known.lock();
  if (!texture) {
    known = texture = std::make_shared<Texture>(*file, *size, m_defaultFormat);
    prepare(*texture);
  }
  return m_textures.emplace(name, std::move(texture)).first->second;
}

void TextureCache::loadAsync(std::string_view name, std::function<void(const TextureRef&)> done) {
  const bool isNew = m_known[std::string(name)].expired();
  TextureRef texture = load(name);
  // What is loaded in the background may wait long before it is drawn, so it waits packed.
  if (texture && isNew && m_decodesAhead && pixelsOf(*texture) >= kPixelsWorthPackingAhead)
    texture->decodeAndPackAhead();
  // `done` waits for the decoding, so that a chain of loads holds one decoded file at a time.
  std::shared_future<void> decoded = texture ? texture->decoded() : std::shared_future<void>{};
  Director::getInstance().background().run(
      [texture, decoded, done = std::move(done)](std::stop_token) mutable -> Background::Completion {
        if (decoded.valid()) decoded.wait();
        return [texture = std::move(texture), done = std::move(done)] { done(texture); };
      });
}

void TextureCache::prepare(Texture& texture) const {
  if (m_decodesAhead && m_aheadScopes > 0 && pixelsOf(texture) >= kPixelsWorthDecodingAhead)
    texture.decodeAhead();
}

void TextureCache::decodeAhead(std::string_view name) const {
  if (const TextureRef texture = find(name); texture && m_decodesAhead) texture->decodeAhead();
}

TextureRef TextureCache::find(std::string_view name) const {
  const auto found = m_textures.find(name);
  return found == m_textures.end() ? nullptr : found->second;
}

std::vector<std::string> TextureCache::names() const {
  std::vector<std::string> names;
  for (const auto& [name, texture] : m_textures) names.push_back(name);
  return names;
}

void TextureCache::remove(std::string_view name) {
  if (const auto found = m_textures.find(name); found != m_textures.end()) m_textures.erase(found);
}

void TextureCache::removeUnused(std::string_view namePart) {
  std::erase_if(m_textures, [&](const auto& entry) {
    return entry.second.use_count() == 1 && entry.first.find(namePart) != std::string::npos;
  });
}

}  // namespace dusk
