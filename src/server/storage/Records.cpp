/*
 * Moves the records of one command between their structs and the JSON text in the Store. The
 * templates in the header open a record through text, the cache and parse; save writes the changed
 * ones back and refreshes the cache.
 */
#include "server/storage/Records.h"

#include <fmt/format.h>

#include "server/storage/Store.h"

namespace dusk::server {

std::optional<std::string> Records::text(const Key& key) const {
  const auto& [scope, id, kind] = key;
  return scope == Scope::Player ? m_store.record(id, kind) : m_store.worldRecord(id, kind);
}

// Lays the stored fields over the encoded defaults, so a field missing from the text keeps its
// default: a stored Kills of 3 over Kills 0 and Deaths 0 gives 3 and 0. With no text, the defaults
// are the record.
wire::Value Records::parse(const Key& key, const std::optional<std::string>& json,
                           wire::Value defaults) const {
  if (!json) return defaults;
  try {
    const wire::Value stored = wire::Value::parse(*json);
    const auto* fields = stored.as<wire::Value::Object>();
    if (!fields) throw wire::Error("not an object");
    for (const auto& [name, value] : *fields) defaults.set(name, value);
  } catch (const wire::Error& error) {
    fail(key, error);
  }
  return defaults;
}

RecordCache& Records::cache() const { return m_store.cache(); }

RecordCache::Key Records::cacheKey(const Key& key) {
  const auto& [scope, id, kind] = key;
  return {static_cast<int>(scope), id, std::string(kind)};
}

void Records::fail(const Key& key, const wire::Error& error) {
  const auto& [scope, id, kind] = key;
  throw DamagedRecord(fmt::format("record \"{}\" of {} {} is damaged: {}", kind,
                                  scope == Scope::Player ? "player" : "world", id, error.what()));
}

// Only the records that changed are encoded: a command opens many that it only reads.
void Records::save() {
  for (auto& [key, open] : m_open) {
    // An open that failed to decode leaves an entry without a record, whose functions are empty
    // and must not be called.
    if (!open.record || !open.changed()) continue;
    const auto& [scope, id, kind] = key;
    std::string json = open.encode().dump();
    if (scope == Scope::Player) {
      m_store.setRecord(id, kind, json);
    } else {
      m_store.setWorldRecord(id, kind, json);
    }
    // A snapshot and not the live record, which the command may still change. The next save
    // compares with it, and so writes nothing if nothing has changed since.
    open.asRead = open.snapshot();
    cache().keep(cacheKey(key), {std::move(json), open.asRead});
  }
}

}  // namespace dusk::server
