#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Director.h"

namespace dusk {

// Shuffles with the game's random source, so that one seed gives one order.
template <class T>
void shuffle(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()); i >= 1; --i) {
    std::swap(list[i - 1], list[Director::getInstance().random().upTo(i) - 1]);
  }
}

}  // namespace dusk
