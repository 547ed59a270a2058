#include "server/dispatch/RateLimiter.h"

#include <algorithm>

namespace dusk::server {
namespace {

// Beyond so many clients, those whose bucket is full again are forgotten, so that the map stays small.
constexpr std::size_t kClientsKept = 10'000;

}  // namespace

bool RateLimiter::admit(const std::string& client, Clock::time_point now) {
  const std::scoped_lock lock(m_mutex);
  if (m_buckets.size() > kClientsKept) forgetFull(now);
  const auto [found, isNew] = m_buckets.try_emplace(client, Bucket{m_burst, now});
  Bucket& bucket = found->second;
  const double seconds = std::chrono::duration<double>(now - bucket.filledAt).count();
  bucket.tokens = std::min(m_burst, bucket.tokens + std::max(seconds, 0.0) * m_perSecond);
  bucket.filledAt = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

void RateLimiter::forgetFull(Clock::time_point now) {
  std::erase_if(m_buckets, [&](const auto& entry) {
    const double seconds = std::chrono::duration<double>(now - entry.second.filledAt).count();
    return entry.second.tokens + seconds * m_perSecond >= m_burst;
  });
}

}  // namespace dusk::server
