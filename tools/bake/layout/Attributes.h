#pragma once

#include "bake/layout/Element.h"
#include "engine/layout/LayoutSpec.h"

namespace dusk::bake::layout {

// Stores one attribute in `node`. Returns false if that kind of node has no such attribute.
bool applyAttribute(NodeSpec& node, const Element::Attribute& attribute);

}  // namespace dusk::bake::layout
