/*
 * Works out when seeded players act by hashing the seed, the player and the time, with no stored
 * state. An hour's draw decides who is online, a second draw places each turn within its slot, and
 * a third seeds the turn itself. Changing a constant or the order of the hashed values changes the
 * whole timetable.
 */
#include "server/world/Scheduler.h"

#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/storage/Store.h"
#include "server/world/Calendar.h"

namespace dusk::server {
namespace {

std::uint64_t mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Hashing between the two values makes their order count, so swapping them gives another result.
std::uint64_t mix(std::uint64_t seed, std::int64_t one, std::int64_t other) {
  return mix(mix(seed ^ mix(static_cast<std::uint64_t>(one))) ^ static_cast<std::uint64_t>(other));
}

std::int64_t floorDiv(std::int64_t value, std::int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

}  // namespace

bool Scheduler::isOnline(int uid, std::int64_t hour) const {
  // In percent, by the hour of the game's day: a few at night, more by day, most in the evening.
  constexpr int kOnline[24] = {12, 8,  5,  4,  4,  5,  8,  12, 15, 15, 15, 18,
                               25, 22, 15, 15, 15, 18, 25, 35, 40, 40, 35, 20};
  // Hour 12 of a Unix day is 20 o'clock in the game, where a draw of 0 to 39 means online.
  const std::int64_t localHour = (hour * kHour + Calendar::kZoneOffset) / kHour % 24;
  return static_cast<int>(mix(m_seed, uid, hour) % 100) < kOnline[localHour];
}

std::vector<Scheduler::Turn> Scheduler::turns(const std::vector<int>& bots, std::int64_t from,
                                              std::int64_t to) const {
  constexpr std::int64_t kSlot = kHour / kTurnsAnHour;
  std::vector<Turn> list;
  // Begins with the whole hour that holds `from`; the check below drops its turns that are already
  // past.
  for (std::int64_t hour = floorDiv(from, kHour); hour * kHour <= to; ++hour) {
    for (const int uid : bots) {
      if (!isOnline(uid, hour)) continue;
      for (int slot = 0; slot < kTurnsAnHour; ++slot) {
        const std::int64_t start = hour * kHour + slot * kSlot;
        // The offset is 0 to 1199 seconds, so a turn stays in its own slot.
        const std::int64_t time = start + static_cast<std::int64_t>(mix(~m_seed, uid, start) % kSlot);
        if (time > from && time <= to) list.push_back({time, uid});
      }
    }
  }
  std::ranges::sort(list);
  return list;
}

std::uint64_t Scheduler::seedOf(const Turn& turn) const {
  return mix(m_seed ^ (turn.reaction ? 0x5eed : 0), turn.uid, turn.time);
}

namespace town {

void nudge(Call& call, int uid, std::int64_t delay) {
  if (!call.store.isRival(uid)) return;
  auto& nudges = call.town<TownClock>().Nudges;
  const Nudge nudge{call.now + std::max<std::int64_t>(delay, 1), uid};
  // A nudge already due by then covers this one; a later one does not, so an earlier nudge is
  // still added.
  if (std::ranges::count_if(nudges, [&](const Nudge& n) { return n.Uid == uid && n.At <= nudge.At; }) == 0)
    nudges.push_back(nudge);
}

}  // namespace town
}  // namespace dusk::server
