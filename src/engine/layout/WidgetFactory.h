#pragma once

#include "engine/layout/Arrangement.h"

namespace dusk {

// Makes the widgets of `spec` under `parent`, with everything set but their sizes and places.
LayoutBox buildWidgets(const NodeSpec& spec, Widget& parent);

}  // namespace dusk
