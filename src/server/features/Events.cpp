// The time-limited events and the world boss: the day's schedule, sign-up and the one challenge.

#include "rules/protocol/commands/Events.h"

#include "rules/protocol/commands/Battle.h"

#include <algorithm>
#include <charconv>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/BattleRecords.h"
#include "server/model/WorldBoss.h"
#include "server/world/Behaviour.h"

namespace dusk::server {
namespace {

// So many may sign up for one boss in a day.
constexpr int kBossCapacity = 30;

// A time of day without seconds; both parts start at 0, which `clockOf` relies on for text it
// cannot read.
struct Clock {
  int hour = 0, minute = 0;
};

// "18|00|00"; what does not read stays 0.
Clock clockOf(std::string_view text) {
  Clock clock;
  int* fields[] = {&clock.hour, &clock.minute};
  // Takes one part per field: "18|30|00" sets the hour to 18 and the minute to 30, and the seconds
  // are never looked at. `from_chars` leaves its target alone when it finds no number, and a text
  // with no further bar ends the loop early.
  for (int* field : fields) {
    const std::size_t bar = text.find('|');
    const std::string_view part = text.substr(0, bar);
    std::from_chars(part.data(), part.data() + part.size(), *field);
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  return clock;
}

// A `Day` of -1 stands for every day of the week.
bool runsOn(const TimedEventRow& event, int weekDay) { return event.Day == -1 || event.Day == weekDay; }

bool isRunning(const Calendar& calendar, const TimedEventRow& event) {
  const Clock from = clockOf(event.StartTime), to = clockOf(event.EndTime);
  return runsOn(event, calendar.local().weekDay) &&
         calendar.within(from.hour, from.minute, to.hour, to.minute);
}

// Seconds until the event next starts; 0 while it runs.
int secondsToStart(const Calendar& calendar, const TimedEventRow& event) {
  if (isRunning(calendar, event)) return 0;
  const Clock from = clockOf(event.StartTime);
  // Tries today and the seven days after it. The eighth try is needed for a weekly event whose
  // start has passed today: at 19:30, one that began at 18:00 next starts in seven days less an
  // hour and a half.
  for (int days = 0; days <= 7; ++days) {
    const Calendar day(calendar.now() + days * Calendar::kDay);
    const std::int64_t start = day.today(from.hour, from.minute);
    if (runsOn(event, day.local().weekDay) && start > calendar.now())
      return static_cast<int>(start - calendar.now());
  }
  return 0;
}

const TimedEventRow& worldBossEvent(Call& call) { return call.tables.TimeLimit.at(kWorldBossEvent); }

// The list is shared by the whole town and emptied by the first access on a new day. `BossEntry`
// is the player's own side of the same sign-up, and `signUpForWorldBoss` writes both.
BossSignUps& signUps(Call& call) {
  BossSignUps& list = call.town<BossSignUps>();
  if (list.Day != call.calendar().day()) list = {.Day = call.calendar().day()};
  return list;
}

// An entry from an earlier day counts as none, so callers get null and the old record needs no
// clearing.
BossEntry* todaysEntry(Call& call) {
  BossEntry& entry = call.record<BossEntry>();
  return entry.Day == call.calendar().day() ? &entry : nullptr;
}

std::vector<SignedUpPlayer> namesFor(Call& call, int bossId) {
  std::vector<SignedUpPlayer> names;
  for (const int uid : signUps(call).Players[bossId]) names.push_back({call.player(uid).user().Name});
  return names;
}

GetEvents::Reply getEvents(Call& call, const GetEvents&) {
  GetEvents::Reply reply;
  const Calendar calendar = call.calendar();
  for (const TimedEventRow& event : call.tables.TimeLimit)
    reply.List.push_back({event.Id, isRunning(calendar, event) ? 1 : 0, secondsToStart(calendar, event)});
  return reply;
}

GetWorldBosses::Reply getWorldBosses(Call& call, const GetWorldBosses&) {
  GetWorldBosses::Reply reply{.RemainTime = secondsToWorldBoss(call)};
  const BossEntry* entry = todaysEntry(call);
  for (const WordBossRow& boss : call.tables.WordBoss) {
    // At most one boss shows as signed up, since a player has a single entry a day.
    const bool signedUp = entry && entry->BossId == boss.Id;
    reply.List.push_back(
        {boss.Id, namesFor(call, boss.Id), signedUp ? 1 : 0, signedUp && entry->Used ? 1 : 0});
  }
  return reply;
}

SignUpForBoss::Reply signUpForBoss(Call& call, const SignUpForBoss& request) {
  const WordBossRow& boss = required(call.tables.WordBoss.find(request.Id));
  try {
    signUpForWorldBoss(call, boss);
  } catch (Refusal& refusal) {
    // A refused sign-up still sends the names on the list. The exception is caught by reference
    // and rethrown with a bare `throw`, so the payload travels on with it.
    refusal.payload = wire::encode(SignUpForBoss::Reply{namesFor(call, boss.Id)});
    throw;
  }
  return {namesFor(call, boss.Id)};
}

// In the event's hours the other players sign up for the boss of their band and go to fight it at once, each
// through the same commands as a person. The fight is reported at a later turn, as every battle of theirs.
void takeOnTheWorldBoss(Bot& bot) {
  Call& call = bot.call;
  if (!isRunning(call.calendar(), worldBossEvent(call))) return;
  const int level = bot.player().user().Lv;
  // The bands include both ends. A level that lies in no band finds no boss, and the bot does
  // nothing.
  const WordBossRow* boss = call.tables.WordBoss.findIf(
      [level](const WordBossRow& row) { return row.MinLv <= level && level <= row.MaxLv; });
  if (!boss) return;
  if (!todaysEntry(call)) bot.send(SignUpForBoss{boss->Id});
  if (todaysEntry(call)->Used || call.record<LastBattle>().Running) return;
  const EnterStage stage{boss->CopyId};
  // The stage may ask for the slider check before it lets anyone in; the same command is then sent
  // again after the check.
  if (bot.send(stage).State == EnterStage::Reply::kCheckFirst) {
    bot.send(PassSliderCheck{});
    bot.send(stage);
  }
}

}  // namespace

// All conditions are checked before anything is written, so a refusal leaves neither a name on the
// list nor an entry.
void signUpForWorldBoss(Call& call, const WordBossRow& boss) {
  const int level = call.player().user().Lv;
  require(isWorldBossTime(call), ErrorCode::BossSignUpClosed);
  require(level >= boss.MinLv && level <= boss.MaxLv, ErrorCode::BossOutOfBand);
  require(!todaysEntry(call), ErrorCode::BossAlreadySignedUp);
  std::vector<int>& players = signUps(call).Players[boss.Id];
  // With 29 names on the list one more gets in; with 30 the boss is full.
  require(std::ssize(players) < kBossCapacity, ErrorCode::BossFull);
  players.push_back(call.uid());
  // Replaces the whole record, so that `Used` from an earlier day does not carry over.
  call.record<BossEntry>() = {.Day = call.calendar().day(), .BossId = boss.Id};
}

bool isWorldBossTime(Call& call) { return isRunning(call.calendar(), worldBossEvent(call)); }
int secondsToWorldBoss(Call& call) { return secondsToStart(call.calendar(), worldBossEvent(call)); }

// Null when the stage belongs to no world boss.
const WordBossRow* worldBossOf(const JsonMgr& tables, int copyId) {
  return tables.WordBoss.findIf([&](const WordBossRow& boss) { return boss.CopyId == copyId; });
}

// Only checks, and spends nothing: the challenge counts as used once `useWorldBossChallenge` is
// called. The entry must be for this very boss, not just for some boss today.
void admitToWorldBoss(Call& call, const WordBossRow& boss) {
  require(isWorldBossTime(call), ErrorCode::BossSignUpClosed);
  BossEntry* entry = todaysEntry(call);
  require(entry && entry->BossId == boss.Id, ErrorCode::BossNotSignedUp);
  require(!entry->Used, ErrorCode::NoChallengesLeft);
}

// Does nothing for a player without an entry today.
void useWorldBossChallenge(Call& call) {
  if (BossEntry* entry = todaysEntry(call)) entry->Used = true;
}

void addEventsFeature(Handlers& handlers) {
  handlers.add(getEvents);
  handlers.add(getWorldBosses);
  handlers.add(signUpForBoss);
  handlers.addBehaviour({.name = "take on the world boss", .weight = 4, .act = takeOnTheWorldBoss});
}

}  // namespace dusk::server
