#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace dusk::server {

// A mutex that lets its waiters in in the order in which they came, so that under load no request waits
// much longer than the queue ahead of it: a plain mutex lets a few threads take it again and again. Each
// waiter is woken alone, when the mutex is handed to it.
class FairMutex {
 public:
  void lock() {
    std::unique_lock guard(m_mutex);
    if (!m_held) {
      m_held = true;
      return;
    }
    std::condition_variable turn;
    m_waiting.push_back(&turn);
    turn.wait(guard, [&] { return m_next == &turn; });
    m_next = nullptr;
  }

  void unlock() {
    const std::scoped_lock guard(m_mutex);
    if (m_waiting.empty()) {
      m_held = false;
      return;
    }
    m_next = m_waiting.front();
    m_waiting.pop_front();
    m_next->notify_one();
  }

 private:
  std::mutex m_mutex;
  std::deque<std::condition_variable*> m_waiting;
  std::condition_variable* m_next = nullptr;  // the waiter that the mutex was handed to
  bool m_held = false;
};

}  // namespace dusk::server
