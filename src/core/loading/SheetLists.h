#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace dusk {

// A sprite sheet or a large image that is loaded ahead of its use.
struct SheetEntry {
  enum Kind { Sheet, Image };

  std::string path;  // without extension
  Kind kind = Sheet;
  PixelFormat bpp = PixelFormat::RGBA8888;
  bool NotRelease = false;
  // Drawn by nearly every screen: once loaded, it waits decoded rather than packed, so that the first screen
  // to open does not wait for it.
  bool decodedAhead = false;

  std::string textureFile() const { return path + ".png"; }
  std::string frameFile() const { return path + ".plist"; }
};

using SheetList = std::vector<SheetEntry>;

// The hub and its screens.
SheetList PlistFileName();
// The battle's screens.
SheetList PlistFileBattleName();
// The sheets of both effect catalogues.
SheetList effectSheets();

}  // namespace dusk
