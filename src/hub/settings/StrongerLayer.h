#pragma once

#include <cstddef>

#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ListView;

// Advice for a player who feels too weak: four tabs of tips, each of which leads to a feature.
class StrongerLayer : public FeatureScreen {
 public:
  StrongerLayer();

 private:
  void selectTab(std::size_t selected);
  void fill(ListView& list, std::size_t tab);
};

}  // namespace dusk
