#pragma once

#include <functional>
#include <memory>
#include <vector>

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

  std::vector<std::unique_ptr<Entry>> m_entries;
  int m_lastId = 0;
};

}  // namespace dusk
