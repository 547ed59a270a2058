#include "engine/base/AssetError.h"

#include <fmt/format.h>

#include "engine/base/ContentPaths.h"
#include "engine/scene/Director.h"

namespace dusk {

AssetError::AssetError(std::string file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file, reason)), m_file(std::move(file)) {}

void reportDamagedAsset(const AssetError& error) {
  if (!ContentPaths::getInstance().reportMissing(error.file())) return;
  // Not at once: pictures are decoded while the scene is drawn, and the trap's toast adds to the scene.
  Director::getInstance().afterFrame([error] { throw error; });
}

}  // namespace dusk
