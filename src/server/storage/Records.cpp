#include "server/storage/Records.h"

#include <fmt/format.h>

#include "server/storage/Store.h"

namespace dusk::server {

wire::Value Records::load(const Key& key, wire::Value defaults) const {
  const auto& [scope, id, kind] = key;
  const auto json = scope == Scope::Player ? m_store.record(id, kind) : m_store.worldRecord(id, kind);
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

void Records::fail(const Key& key, const wire::Error& error) {
  const auto& [scope, id, kind] = key;
  throw DamagedRecord(fmt::format("record \"{}\" of {} {} is damaged: {}", kind,
                                  scope == Scope::Player ? "player" : "world", id, error.what()));
}

void Records::save() {
  for (const auto& [key, open] : m_open) {
    if (!open.record) continue;
    const wire::Value now = open.encode();
    if (now == open.asRead) continue;
    const auto& [scope, id, kind] = key;
    if (scope == Scope::Player) {
      m_store.setRecord(id, kind, now.dump());
    } else {
      m_store.setWorldRecord(id, kind, now.dump());
    }
  }
}

}  // namespace dusk::server
