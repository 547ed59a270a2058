#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/Node.h"

namespace dusk {

// Finds the T in a node, as dynamic_cast does, and remembers the answer for each class of node that it has
// met. Within one class the T lies at the same distance from a given Node part of the object, so the class
// and that part's place in the object decide the answer. A crowd's contacts ask it many times a step about a
// handful of classes, and a cast up and down a class tree with several bases costs far more than the look-up.
template <class T>
class NodeCast {
 public:
  T* operator()(Node* node) {
    if (!node) return nullptr;
    const std::type_info* type = &typeid(*node);
    const std::ptrdiff_t place = distance(dynamic_cast<void*>(node), node);
    Known& known = m_known[slotOf(type)];
    if (known.type != type || known.place != place) {
      T* found = dynamic_cast<T*>(node);
      known = {type, place, found ? distance(node, found) : kNone};
    }
    if (known.offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(node) + known.offset);
  }

 private:
  static constexpr std::size_t kSlots = 8;
  // Far beyond the size of any object.
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t place = 0;   // of the Node part in the object
    std::ptrdiff_t offset = 0;  // from the Node part to the T, or kNone
  };

  static std::ptrdiff_t distance(const void* from, const void* to) {
    return static_cast<const std::byte*>(to) - static_cast<const std::byte*>(from);
  }
  static std::size_t slotOf(const std::type_info* type) {
    return reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % kSlots;
  }

  std::array<Known, kSlots> m_known{};
};

}  // namespace dusk
