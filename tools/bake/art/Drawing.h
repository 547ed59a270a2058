#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/pipeline/Plan.h"

namespace dusk::bake {

// One picture to draw: an <image> or a style call, with the variables of its loops and its moment in an
// effect.
struct Drawing {
  ImageInfo info;
  Element element;
  Scope scope;
};

// What the art sources ask to be made.
struct ArtOrders {
  std::map<std::string, std::vector<Drawing>> sheets;  // By path under res/, without an extension.
  std::vector<Drawing> looseImages;
  std::vector<Element> particles;
};

ArtOrders collectOrders(const ArtLibrary& library);

// The drawing as a plain SVG document.
std::string toSvg(const ArtLibrary& library, const Drawing& drawing);

}  // namespace dusk::bake
