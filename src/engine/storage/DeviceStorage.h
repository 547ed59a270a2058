#pragma once

#include <filesystem>

#include "engine/storage/KeyValueFile.h"

namespace dusk {

// What the game may keep on this machine: a writable folder, the user defaults in it, and a store for
// credentials that only the user can read.
struct DeviceStorage {
  explicit DeviceStorage(const std::filesystem::path& folder)
      : writablePath(folder),
        userDefault(folder / "UserDefault.json"),
        credentials(folder / "Credentials.json", FileAccess::OwnerOnly) {}

  std::filesystem::path writablePath;
  KeyValueFile userDefault;
  KeyValueFile credentials;
};

}  // namespace dusk
