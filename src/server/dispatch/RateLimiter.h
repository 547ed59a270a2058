#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace dusk::server {

// A bucket of requests for each client, which fills at a steady rate up to a burst: a client that sends
// faster is turned away until its bucket has filled again, and the others keep their share. Safe to call
// from several threads.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double perSecond, double burst) : m_perSecond(perSecond), m_burst(burst) {}

  // Whether the client may send one more request at `now`.
  bool admit(const std::string& client, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point filledAt;
  };

  void forgetFull(Clock::time_point now);

  double m_perSecond;
  double m_burst;
  std::mutex m_mutex;
  std::map<std::string, Bucket, std::less<>> m_buckets;
};

}  // namespace dusk::server
