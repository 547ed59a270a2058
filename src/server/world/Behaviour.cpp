/*
 * Runs a bot's encoded command through the handler registered for its number, on the bot's own
 * call, and hands back the encoded reply.
 */
#include "server/world/Behaviour.h"

#include <fmt/format.h>

#include <stdexcept>

#include "server/dispatch/Handlers.h"

namespace dusk::server {

wire::Value Bot::answer(int command, const wire::Value& parameters) {
  const Handlers::Entry* entry = m_handlers.find(command);
  if (!entry)
    throw std::logic_error(fmt::format("a behaviour sends command {}, which has no handler", command));
  return entry->answer(call, parameters);
}

}  // namespace dusk::server
