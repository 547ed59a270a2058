#pragma once

#include <memory>

namespace dusk {

class Node;

// Cleans a node up at once and frees it at the end of the frame, so that dropping one is safe anywhere,
// even inside its own callback.
struct RetireNode {
  void operator()(Node* node) const;
};

// The one owner of a node: its parent, or whoever holds it while it has none.
template <class T>
using Owned = std::unique_ptr<T, RetireNode>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace dusk
