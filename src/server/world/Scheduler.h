#pragma once

#include <cstdint>
#include <vector>

#include "rules/protocol/wire/Fields.h"

namespace dusk::server {

class Call;

// When the seeded players act. Like people they come and go: in each hour of game time a player is online
// or not, more often in the evening than at night, and while online he has three turns, one in each third of
// the hour. Only the seed, the player and the hour decide that, and each turn has a random source of its own.
// So the town is the same whether the server runs its turns in one go or a few at a time, and after a
// restart.
class Scheduler {
 public:
  static constexpr std::int64_t kHour = 3600;
  static constexpr int kTurnsAnHour = 3;
  // After a long pause (the server was off, the clock was moved ahead) the players do not make up for more
  // than this: they were asleep.
  static constexpr std::int64_t kLongestCatchUp = 6 * 3600;

  struct Turn {
    std::int64_t time = 0;
    int uid = 0;
    bool reaction = false;  // a nudge, rather than a turn of its own
    auto operator<=>(const Turn&) const = default;
  };

  explicit Scheduler(std::uint64_t seed) : m_seed(seed) {}

  // The turns of `bots` in (from, to], by time and then uid.
  std::vector<Turn> turns(const std::vector<int>& bots, std::int64_t from, std::int64_t to) const;
  // The seed of a turn's random source.
  std::uint64_t seedOf(const Turn& turn) const;

 private:
  bool isOnline(int uid, std::int64_t hour) const;

  std::uint64_t m_seed;
};

// A world's progress through its turns, and the nudges that are waiting.
struct Nudge {
  std::int64_t At = 0;
  int Uid = 0;
  WIRE_FIELDS(At, Uid)

  bool operator==(const Nudge&) const = default;
};

struct TownClock {
  static constexpr const char* kRecord = "scheduler";
  std::int64_t Done = 0;  // every turn up to this moment has run; it never goes back
  std::vector<Nudge> Nudges;
  WIRE_FIELDS(Done, Nudges)
};

namespace town {
// Lets a seeded player react after `delay` seconds (a friend request waits for an answer ...). A real
// player is never nudged.
void nudge(Call& call, int uid, std::int64_t delay);
}  // namespace town

}  // namespace dusk::server
