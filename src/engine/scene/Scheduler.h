#pragma once

#include <deque>
#include <functional>

#include "engine/base/Clock.h"
#include "engine/base/Handle.h"

namespace dusk {

enum class ScheduleId { None };

// Timers that belong to no scene: they last until they are removed or their owner is gone.
class Scheduler {
 public:
  // Calls every `interval`, at most once a frame, with the time since the last call. 0 is every frame.
  ScheduleId schedule(const Tracked& owner, Seconds interval, std::function<void(Seconds)> callback);
  ScheduleId scheduleOnce(const Tracked& owner, Seconds delay, std::function<void()> callback);

  void advance(Seconds time);

 private:
  struct Entry {
    ScheduleId id;
    Handle<const Tracked> owner;
    std::function<void(Seconds)> callback;
    Seconds interval = 0;
    Seconds untilDue = 0;
    Seconds sinceCall = 0;
    bool once = false;
  };

  // Side by side, since every frame visits them all; a deque keeps an entry in place while its callback adds
  // others.
  std::deque<Entry> m_entries;
  int m_lastId = 0;
};

}  // namespace dusk
