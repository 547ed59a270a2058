#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

// Blocks all touches while a request is under way. It cannot be seen unless the wait grows long.
class WaitingLayer : public Node, public CurrentInstance<WaitingLayer> {
 public:
  WaitingLayer();

 private:
  void showSpinner();
};

}  // namespace dusk
