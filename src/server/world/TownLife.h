#pragma once

#include <cstdint>
#include <functional>

#include "server/world/Scheduler.h"

namespace dusk::server {

class Call;
class Handlers;

// Runs the seeded players' turns that are due, and closes the arena's seasons between them at the moment
// each ended. Every turn is a transaction of its own, which also moves the world's clock on, so that a turn
// runs exactly once however the server stops.
class TownLife {
 public:
  // Runs `work` in one transaction on a world at a moment, with a random source made from `seed`.
  using Transact = std::function<void(int world, std::int64_t time, std::uint64_t seed,
                                      const std::function<void(Call&)>& work)>;

  TownLife(const Handlers& handlers, std::uint64_t seed) : m_handlers(handlers), m_scheduler(seed) {}

  // Runs at most `most` turns due by `now`; answers whether the world has caught up.
  bool run(const Transact& transact, int world, std::int64_t now, int most) const;

 private:
  void act(Call& call, const Scheduler::Turn& turn) const;

  const Handlers& m_handlers;
  Scheduler m_scheduler;
};

}  // namespace dusk::server
