#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace dusk::server {

// A mutex that lets its waiters in in the order in which they came, so that under load no request waits
// much longer than the queue ahead of it: a plain mutex lets a few threads take it again and again.
class FairMutex {
 public:
  void lock() {
    std::unique_lock guard(m_mutex);
    const std::uint64_t ticket = m_next++;
    m_turn.wait(guard, [&] { return m_serving == ticket; });
  }
  void unlock() {
    {
      const std::scoped_lock guard(m_mutex);
      ++m_serving;
    }
    m_turn.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_turn;
  std::uint64_t m_next = 0;
  std::uint64_t m_serving = 0;
};

}  // namespace dusk::server
