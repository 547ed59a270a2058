/*
 * Derives server time from the client's clock plus a learnt offset: if the server says 1000 at
 * client second 400, the offset is 600 and second 410 reads as 1010.
 */
#include "core/state/ServerClock.h"

#include "engine/base/Context.h"
#include "engine/scene/Director.h"
#include "rules/Defaults.h"

namespace dusk {

ServerClock& ServerClock::getInstance() { return processContext().get<ServerClock>(); }

void ServerClock::learn(std::int64_t serverNow) {
  m_offset = serverNow - Director::getInstance().clock().wholeSeconds();
}

std::int64_t ServerClock::now() const { return Director::getInstance().clock().wholeSeconds() + m_offset; }

std::tm ServerClock::local(std::int64_t moment) {
  // Shifting first and converting as UTC keeps the device's own time zone out.
  const std::time_t shifted = moment + kGameTimeZone;
  std::tm time{};
  gmtime_r(&shifted, &time);
  return time;
}

}  // namespace dusk
