#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace dusk::server {

// The records last read or written, each with the text that it was stored as and what that text decoded to.
// A record whose stored text is unchanged is then copied rather than parsed again, which is most of the cost
// of a turn of the town. The text decides, so a rolled-back write can never be taken for the stored one.
class RecordCache {
 public:
  using Key = std::tuple<int, int, std::string>;  // scope, id, kind
  struct Entry {
    std::string json;
    std::shared_ptr<const void> record;
  };

  const Entry* find(const Key& key, const std::string& json) const {
    const auto found = m_entries.find(key);
    return found != m_entries.end() && found->second.json == json ? &found->second : nullptr;
  }
  void keep(const Key& key, Entry entry) {
    if (m_entries.size() >= kMostEntries) m_entries.clear();
    m_entries[key] = std::move(entry);
  }

 private:
  static constexpr std::size_t kMostEntries = 4096;

  std::map<Key, Entry> m_entries;
};

}  // namespace dusk::server
