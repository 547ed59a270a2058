#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "rules/Ids.h"

namespace dusk {

// The goods that the player has laid out to sell or break down: a fixed number of entries, counted from 1,
// each free or holding a pack id.
class PickList {
 public:
  struct Placement {
    int entry = 0;
    PackId displaced{};
  };

  explicit PickList(int capacity) : m_entries(static_cast<std::size_t>(capacity)) {}

  int capacity() const { return static_cast<int>(m_entries.size()); }
  PackId at(int entry) const { return m_entries.at(static_cast<std::size_t>(entry - 1)); }
  int count() const { return capacity() - static_cast<int>(std::ranges::count(m_entries, PackId{})); }
  std::vector<PackId> ids() const {
    std::vector<PackId> picked = m_entries;
    std::erase(picked, PackId{});
    return picked;
  }

  // Takes the lowest free entry, or the first when none is free.
  Placement add(PackId goods) {
    auto place = std::ranges::find(m_entries, PackId{});
    if (place == m_entries.end()) place = m_entries.begin();
    return {static_cast<int>(place - m_entries.begin()) + 1, std::exchange(*place, goods)};
  }
  // Frees an entry and answers what it held.
  PackId remove(int entry) { return std::exchange(m_entries.at(static_cast<std::size_t>(entry - 1)), {}); }
  void clear() { std::ranges::fill(m_entries, PackId{}); }

 private:
  std::vector<PackId> m_entries;
};

}  // namespace dusk
