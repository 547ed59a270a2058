#include "engine/base/Context.h"

#include <algorithm>

namespace dusk {

void Context::clear() {
  while (!m_entries.empty()) erase(m_entries.back().key);
}

void* Context::lookUp(const void* key) const {
  for (const Entry& entry : m_entries) {
    if (entry.key == key) return entry.object.get();
  }
  return nullptr;
}

void Context::erase(const void* key) {
  const auto found = std::ranges::find(m_entries, key, &Entry::key);
  if (found == m_entries.end()) return;
  // Destroyed only once the list is whole again: a destructor may ask for other objects.
  const Object object = std::move(found->object);
  m_entries.erase(found);
}

}  // namespace dusk
