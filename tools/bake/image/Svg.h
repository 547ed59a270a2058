#pragma once

#include <string_view>

#include "bake/image/Bitmap.h"
#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

// Draws an SVG document to fill `width` by `height` pixels. A document that is not valid is an error at
// `where`.
Bitmap renderSvg(std::string_view svg, int width, int height, const Where& where);

}  // namespace dusk::bake
