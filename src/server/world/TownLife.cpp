#include "server/world/TownLife.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

#include "server/dispatch/Handlers.h"
#include "server/storage/Store.h"
#include "server/world/Seasons.h"

namespace dusk::server {
namespace {

void moveOn(Call& call, std::int64_t time) {
  std::int64_t& done = call.town<TownClock>().Done;
  done = std::max(done, time);
}

// A refusal that keeps what the command did (a win too quick to be true ends the battle) ends the behaviour
// as it ends a request, with its changes; any other undoes the whole turn.
void perform(const Behaviour& behaviour, Bot& bot) {
  try {
    behaviour.act(bot);
  } catch (const Refusal& refusal) {
    if (!refusal.keepsChanges) throw;
  }
}

void forgetNudges(Call& call, const Scheduler::Turn& turn) {
  std::erase_if(call.town<TownClock>().Nudges,
                [&](const Nudge& nudge) { return nudge.Uid == turn.uid && nudge.At <= turn.time; });
}

void closeSeasonAt(const TownLife::Transact& transact, int world, std::int64_t end) {
  transact(world, end, 0, [&](Call& call) {
    town::closeSeason(call);
    moveOn(call, end);
  });
}

}  // namespace

bool TownLife::run(const Transact& transact, int world, std::int64_t now, int most) const {
  std::int64_t done = 0;
  std::vector<int> bots;
  std::vector<Nudge> nudges;
  transact(world, now, 0, [&](Call& call) {
    TownClock& clock = call.town<TownClock>();
    if (clock.Done == 0) {
      clock.Done = now;
      call.town<SeasonLedger>().Closed = call.calendar().season() - 1;
    }
    done = clock.Done;
    nudges = clock.Nudges;
    bots = call.store.rivals(world);
  });
  if (now <= done) return true;

  // A season that ends on the way is closed at its end, before the turns after it, even one that ended
  // while the town slept.
  const std::int64_t from = std::max(done, now - Scheduler::kLongestCatchUp);
  const std::int64_t seasonEnd = Calendar(done).endOfWeek();
  if (seasonEnd <= from) {
    closeSeasonAt(transact, world, seasonEnd);
    return false;
  }
  const std::int64_t to = std::min(now, seasonEnd - 1);

  std::vector<Scheduler::Turn> turns = m_scheduler.turns(bots, from, to);
  for (const Nudge& nudge : nudges) {
    if (nudge.At <= to) turns.push_back({std::max(nudge.At, from + 1), nudge.Uid, true});
  }
  std::ranges::sort(turns);
  // The clock moves on to the last turn run, so the turns of that same second all run now.
  bool cut = false;
  if (auto last = static_cast<std::size_t>(std::max(most, 1)); last < turns.size()) {
    while (last < turns.size() && turns[last].time == turns[last - 1].time) ++last;
    cut = last < turns.size();
    turns.resize(last);
  }

  // A turn that leaves a nudge due before `to` ends the run after its second, so that the next run places
  // the reaction at its own moment, whenever the server looks at the clock.
  std::optional<std::int64_t> stopAfter;
  for (const Scheduler::Turn& turn : turns) {
    if (stopAfter && turn.time > *stopAfter) return false;
    try {
      transact(world, turn.time, m_scheduler.seedOf(turn), [&](Call& call) {
        act(call, turn);
        moveOn(call, turn.time);
        for (const Nudge& nudge : call.town<TownClock>().Nudges) {
          const auto planned = [&](const Nudge& known) {
            return known.At == nudge.At && known.Uid == nudge.Uid;
          };
          if (nudge.At <= to && std::ranges::none_of(nudges, planned)) stopAfter = turn.time;
        }
      });
    } catch (const Refusal& refusal) {
      // Refused, as a player's request would be; what it did is undone, and its turn is over.
      transact(world, turn.time, 0, [&](Call& call) {
        if (turn.reaction) forgetNudges(call, turn);
        moveOn(call, turn.time);
      });
    }
  }
  if (cut || stopAfter) return false;

  transact(world, to, 0, [&](Call& call) { moveOn(call, to); });
  if (now < seasonEnd) return true;
  closeSeasonAt(transact, world, seasonEnd);
  return false;
}

void TownLife::act(Call& call, const Scheduler::Turn& turn) const {
  call.actAs(turn.uid);
  Bot bot(call, m_handlers);
  std::vector<const Behaviour*> routines;
  int total = 0;
  for (const Behaviour& behaviour : m_handlers.behaviours()) {
    if (behaviour.kind == Behaviour::Kind::Routine) {
      routines.push_back(&behaviour);
      total += std::max(behaviour.weight, 0);
    }
  }
  if (turn.reaction) {
    forgetNudges(call, turn);
    for (const Behaviour& behaviour : m_handlers.behaviours()) {
      if (behaviour.kind == Behaviour::Kind::Reaction) perform(behaviour, bot);
    }
    return;
  }
  if (total == 0) return;
  int pick = call.roll(1, total);
  for (const Behaviour* routine : routines) {
    pick -= std::max(routine->weight, 0);
    if (pick <= 0) {
      perform(*routine, bot);
      break;
    }
  }
  constexpr int kPercent = 100;
  for (const Behaviour& behaviour : m_handlers.behaviours()) {
    if (behaviour.kind == Behaviour::Kind::Aside && call.roll(1, kPercent) <= behaviour.weight)
      perform(behaviour, bot);
  }
}

}  // namespace dusk::server
