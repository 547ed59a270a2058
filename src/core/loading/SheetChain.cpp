#include "core/loading/SheetChain.h"

#include "core/global/DebugLog.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/base/ContentPaths.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr Seconds kWatchdog = 2;

// Under the trap, so that one damaged sheet does not hold the loading screen for ever.
bool addFrames(const SheetEntry& entry) {
  bool added = entry.kind == SheetEntry::Image;
  if (!added)
    Director::getInstance().trap([&] { added = FrameCache::getInstance().addSheet(entry.frameFile()); });
  return added;
}

}  // namespace

SheetChain::SheetChain(SheetList sheets, std::function<void()> onDone, Loader loader)
    : m_sheets(std::move(sheets)),
      m_onDone(std::move(onDone)),
      m_loader(std::move(loader)),
      m_loaded(m_sheets.size()) {
  requestPending();
}

// Loading ahead is only a saving, so a file that is absent here is not yet a missing asset: it becomes one
// when a screen asks for it.
void SheetChain::loadInBackground(const std::string& file, std::function<void(bool)> done) {
  if (!assetExists(file)) return Director::getInstance().afterFrame([done] { done(false); });
  TextureCache::getInstance().loadAsync(file,
                                        [done](const TextureRef& texture) { done(texture != nullptr); });
}

void SheetChain::requestPending() {
  if (m_pending == m_sheets.size()) {
    secondPass();
    // The callback may start the next chain in this one's place.
    std::exchange(m_onDone, {})();
    return;
  }
  const Handle chain(this);
  const size_t index = m_pending;
  const auto askAgain = [chain, index] {
    if (chain && chain->m_pending == index) chain->requestPending();
  };
  performWithDelay(Data::getInstance().maxOrderLayer.get(), askAgain, kWatchdog);

  const ScopedPixelFormat format(m_sheets[index].bpp);
  m_loader(m_sheets[index].textureFile(), [chain, index](bool loaded) {
    if (chain) chain->complete(index, loaded);
  });
}

void SheetChain::complete(size_t index, bool loaded) {
  if (index != m_pending) return;
  const SheetEntry& entry = m_sheets[index];
  m_loaded[index] = loaded && addFrames(entry);
  if (!m_loaded[index]) log::warn("{} did not load", entry.textureFile());
  if (m_loaded[index] && entry.decodedAhead) TextureCache::getInstance().decodeAhead(entry.textureFile());
  ++m_pending;
  requestPending();
}

void SheetChain::secondPass() {
  for (size_t index = 0; index < m_sheets.size(); ++index) {
    if (m_loaded[index]) continue;
    const std::string file = m_sheets[index].textureFile();
    print("资源未成功加载，第二次加载{}", file);
    const ScopedPixelFormat format(m_sheets[index].bpp);
    m_loaded[index] =
        assetExists(file) && TextureCache::getInstance().load(file) && addFrames(m_sheets[index]);
  }
}

}  // namespace dusk
