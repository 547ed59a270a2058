#include "server/storage/Records.h"

#include <fmt/format.h>

#include "server/storage/Store.h"

namespace dusk::server {

wire::Value Records::load(int uid, std::string_view kind, wire::Value defaults) const {
  const auto json = m_store.record(uid, kind);
  if (!json) return defaults;
  try {
    const wire::Value stored = wire::Value::parse(*json);
    const auto* fields = stored.as<wire::Value::Object>();
    if (!fields) throw wire::Error("not an object");
    for (const auto& [name, value] : *fields) defaults.set(name, value);
  } catch (const wire::Error& error) {
    fail(uid, kind, error);
  }
  return defaults;
}

void Records::fail(int uid, std::string_view kind, const wire::Error& error) {
  throw DamagedRecord(fmt::format("record \"{}\" of player {} is damaged: {}", kind, uid, error.what()));
}

void Records::save() {
  for (const auto& [key, open] : m_open) {
    if (!open.record) continue;
    if (const wire::Value now = open.encode(); now != open.asRead)
      m_store.setRecord(key.first, key.second, now.dump());
  }
}

}  // namespace dusk::server
