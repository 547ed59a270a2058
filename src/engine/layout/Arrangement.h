#pragma once

#include "engine/layout/LayoutSpec.h"

namespace dusk {

class Widget;

// A node of a layout while it is being loaded. A group has no widget.
struct LayoutBox {
  const NodeSpec& spec;
  Widget* widget = nullptr;
  std::vector<LayoutBox> children;
};

// Sizes and places every widget under `root` for a layout at the centre of `screen`, and returns its size.
Size arrangeLayout(const LayoutBox& root, Size screen);

}  // namespace dusk
