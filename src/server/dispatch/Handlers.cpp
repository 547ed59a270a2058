/*
 * Registers through try_emplace, which leaves the first handler in place when a number comes
 * twice.
 */
#include "server/dispatch/Handlers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace dusk::server {

void Handlers::enter(int command, Entry entry) {
  if (!m_entries.try_emplace(command, std::move(entry)).second)
    throw std::logic_error(fmt::format("command {} has two handlers", command));
}

}  // namespace dusk::server
