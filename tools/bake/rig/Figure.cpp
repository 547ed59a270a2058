/*
 * Looks up a figure's parts by name, with -1 for a name that is not there, and answers how its
 * pictures are named and whether they can be swapped.
 */
#include "bake/rig/Figure.h"

#include <algorithm>

namespace dusk::bake {
namespace {

template <class T>
int indexOf(const std::vector<T>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

int Figure::findBone(const std::string& bone) const { return indexOf(bones, bone); }
int Figure::findSlot(const std::string& slot) const { return indexOf(slots, slot); }
int Figure::findAnimation(const std::string& animation) const { return indexOf(animations, animation); }

// An unrenamed picture comes back as the argument itself, so the reference must not outlive what
// was passed in.
const std::string& Figure::bakedName(const std::string& picture) const {
  const auto found = renamed.find(picture);
  return found == renamed.end() ? picture : found->second;
}

bool Figure::swaps(const Slot& slot, const std::string& picture) const {
  return boxes.contains(picture) || boxes.contains(slot.like);
}

}  // namespace dusk::bake
