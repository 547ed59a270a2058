#include "server/world/Scheduler.h"

#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/storage/Store.h"

namespace dusk::server {
namespace {

std::uint64_t mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

std::uint64_t mix(std::uint64_t seed, std::int64_t one, std::int64_t other) {
  return mix(mix(seed ^ mix(static_cast<std::uint64_t>(one))) ^ static_cast<std::uint64_t>(other));
}

std::int64_t floorDiv(std::int64_t value, std::int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

}  // namespace

std::vector<Scheduler::Turn> Scheduler::turns(const std::vector<int>& bots, std::int64_t from,
                                              std::int64_t to) const {
  std::vector<Turn> list;
  for (std::int64_t quarter = floorDiv(from, kTurnEvery); quarter * kTurnEvery <= to; ++quarter) {
    for (const int uid : bots) {
      const auto offset = static_cast<std::int64_t>(mix(m_seed, uid, quarter) % kTurnEvery);
      const std::int64_t time = quarter * kTurnEvery + offset;
      if (time > from && time <= to) list.push_back({time, uid});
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
  if (std::ranges::count_if(nudges, [&](const Nudge& n) { return n.Uid == uid && n.At <= nudge.At; }) == 0)
    nudges.push_back(nudge);
}

}  // namespace town
}  // namespace dusk::server
