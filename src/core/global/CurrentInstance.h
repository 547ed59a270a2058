#pragma once

#include "engine/base/Context.h"
#include "engine/base/Handle.h"

namespace dusk {

// Gives a class of nodes a `getLayer`: the one that was made last, until it is removed.
template <class T>
class CurrentInstance {
 public:
  static T* getLayer() { return gameContext().get<Slot>().layer.get(); }

 protected:
  // For T's constructor.
  static void becomeCurrent(T& layer) { gameContext().get<Slot>().layer = &layer; }

 private:
  struct Slot {
    Handle<T> layer;
  };
};

}  // namespace dusk
