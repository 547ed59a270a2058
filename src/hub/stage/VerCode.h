#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class Slider;

// The check that the server may ask for before a stage: let go of the slider on a marker that moves every
// few seconds. It stays until it is passed.
class VerCode : public Node {
 public:
  // On the scene's top node.
  static void create();
  VerCode();

 private:
  void moveMarker();
  void judge();

  Slider* m_slider;
  Node* m_marker;
  float m_zeroX;  // of the marker
  int m_imagePercent = 0;
};

}  // namespace dusk
