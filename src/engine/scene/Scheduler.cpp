#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace dusk {

ScheduleId Scheduler::schedule(const Tracked& owner, Seconds interval,
                               std::function<void(Seconds)> callback) {
  const ScheduleId id{++m_lastId};
  m_entries.push_back({id, &owner, std::move(callback), interval, interval});
  return id;
}

ScheduleId Scheduler::scheduleOnce(const Tracked& owner, Seconds delay, std::function<void()> callback) {
  const ScheduleId id = schedule(owner, delay, [callback = std::move(callback)](Seconds) { callback(); });
  m_entries.back().once = true;
  return id;
}

void Scheduler::advance(Seconds time) {
  Director& director = Director::getInstance();
  // Entries added by a callback wait for the next frame.
  for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
    Entry& entry = m_entries[i];
    entry.sinceCall += time;
    entry.untilDue -= time;
    if (!entry.owner || entry.untilDue > kTimeSlack) continue;
    entry.untilDue = std::max(entry.untilDue + entry.interval, 0.0);
    if (entry.once) entry.owner.reset();
    director.trap([&] { entry.callback(std::exchange(entry.sinceCall, 0)); });
  }

  // Freed only once the list is whole again: a callback may own a node, whose cleanup may schedule.
  std::vector<Entry> over;
  const auto isOver = [](const Entry& entry) { return !entry.owner; };
  for (Entry& entry : m_entries) {
    if (isOver(entry)) over.push_back(std::move(entry));
  }
  std::erase_if(m_entries, isOver);
}

}  // namespace dusk
