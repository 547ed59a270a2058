/*
 * Plays the game through pilot commands and sums up what happened. live() brings the account in,
 * then alternates round(), which tries the habits in a fixed order, with nextDayIfDue(), until the
 * hours, the last level or a dead end stops it; report() then builds the answer from the tallies.
 * A frame callback set in the constructor notes guides, rounds and levels even while a command is
 * running. Time spans are measured in frames played, so moving the game's clock to the next day
 * does not count as play.
 */
#include "pilot/life/Life.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/state/Data.h"
#include "core/state/ServerClock.h"
#include "engine/base/ContentPaths.h"
#include "engine/scene/Director.h"
#include "guide/GuideConfig.h"
#include "guide/GuideSections.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Habits.h"
#include "pilot/life/LevelPace.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

constexpr Seconds kHour = 3600;
constexpr Seconds kDay = 24 * kHour;
// The levels whose hours the record gives.
constexpr int kMilestones[] = {10, 20, 40, 60, 80};
constexpr std::size_t kSlowestStages = 5;
// When the player sits down to play, day by day: mornings, afternoons and the evenings when the world boss
// comes.
constexpr int kSittings[] = {10, 18, 13, 19};
constexpr Seconds kFindingTheEquipment = kHour;

int level() { return PlayMgr::getInstance().getPlayerLv(); }

double hours(Seconds seconds) { return std::round(seconds / kHour * 100) / 100; }

}  // namespace

Life::Life(Pilot& pilot, LifeOptions options)
    : m_pilot(pilot), m_options(options), m_firstFrame(pilot.director().frameCount()) {
  // A guide of a battle may start and end between two looks, and a level may come in the middle of a habit.
  m_pilot.watchFrames([this] {
    lookAtGuides();
    m_rounds.look();
    noteLevel();
  });
}

// The frame callback holds `this`, so it is replaced with an empty one before the members go.
Life::~Life() { m_pilot.watchFrames({}); }

Seconds Life::playedSeconds() const {
  return static_cast<double>(m_pilot.director().frameCount() - m_firstFrame) * kFrameTime;
}

// Stops at the first line that does not answer ok, so a wait listed after a failed tap is not
// spent.
bool Life::play(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) {
    if (m_pilot.run(line)["ok"] != wire::Value(true)) return false;
  }
  return true;
}

bool Life::sees(std::string_view name) { return findOnScreen(Arguments(name).target("a name")) != nullptr; }

// The fault is stored before the throw, because the exception carries the stored text with its
// hour and level.
void Life::fault(std::string what) {
  m_faults.push_back(fmt::format("{:.2f} h, level {}: {}", hours(playedSeconds()), level(), std::move(what)));
  if (m_options.stopAtFault) throw Failure(m_faults.back());
}

// Closes the gap since the last spending and opens a new one. With purchases at 600 s and 2400 s
// the gaps are 600 and 1800, so the longest is 1800, reported as 30 minutes.
void Life::spent() {
  m_longestWithoutSpending = std::max(m_longestWithoutSpending, playedSeconds() - m_lastSpending);
  m_lastSpending = playedSeconds();
}

// Both stage maps are written together, which lets report() look up the tries of any stage that
// has a time.
void Life::fought(int stage, Seconds seconds, bool won) {
  ++m_battles;
  m_wins += won;
  m_stageTime[stage] += seconds;
  ++m_stageTries[stage];
}

bool Life::knowsEquipment() const {
  return !m_options.novice || GuideStep::isDone(Guide::OPEN_BAG_AND_USE_EQUIP) ||
         playedSeconds() >= kFindingTheEquipment;
}

bool Life::knowsSelling() {
  // The guides of the two bags teach one lesson, and either counts for both.
  return GuideStep::isDone(Guide::SELL_WEAPON) || GuideStep::isDone(Guide::SELL_EQUIP);
}

void Life::lookAtGuides() {
  if (GuideConfig::SECTION() != Guide::None) m_guidesSeen.insert(GuideConfig::SECTION());
}

// A habit never done answers 0, the same as one done at the very start of the life.
Seconds Life::lastDone(std::string_view habit) const {
  const auto done = m_lastDone.find(habit);
  return done == m_lastDone.end() ? 0 : done->second;
}

// Asking also marks the day: a second call on the same m_day is false, even if the habit achieved
// nothing after the first.
bool Life::isFirstToday(std::string_view habit) {
  const auto done = m_doneOnDay.find(habit);
  if (done != m_doneOnDay.end() && done->second == m_day) return false;
  m_doneOnDay.insert_or_assign(std::string(habit), m_day);
  return true;
}

// Runs every frame, so it returns at once unless the level has risen. A jump from 4 to 6 gives 5
// and 6 the same time, while try_emplace leaves the earlier levels' times alone. Levels the
// account already had at the start all get the time of the first call.
void Life::noteLevel() {
  if (!m_reached.empty() && m_reached.rbegin()->first >= level()) return;
  for (int reached = 1; reached <= level(); ++reached) m_reached.try_emplace(reached, playedSeconds());
}

// m_knownErrors is a position in the pilot's error list and m_missingAssets a set of names, so one
// error or asset is not reported again after every habit.
void Life::noteErrors() {
  const auto& errors = m_pilot.errors();
  for (; m_knownErrors < errors.size(); ++m_knownErrors) fault("trapped: " + errors[m_knownErrors]);
  for (const std::string& asset : ContentPaths::getInstance().missing()) {
    if (m_missingAssets.insert(asset).second) fault("missing asset: " + asset);
  }
}

// Called between rounds, so a day can run past dayOfPlay by the rest of a round.
void Life::nextDayIfDue() {
  if (playedSeconds() - m_dayStart < m_options.dayOfPlay) return;
  // The player comes back on the next day, at the hour of that day's sitting, after a night of at least an
  // hour.
  const std::int64_t now = ServerClock::getInstance().now();
  const std::tm local = ServerClock::local(now);
  const std::int64_t midnight = now - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  // The first night leads to kSittings[1], 18 o'clock, and the hours then cycle through 13, 19 and
  // 10. If the first day ends at 22:30, the clock moves on 19.5 hours, or 70200 s.
  const int hour = kSittings[(m_day + 1) % std::size(kSittings)];
  std::int64_t back = midnight + static_cast<std::int64_t>(kDay) + hour * 3600;
  if (back - now < kHour) back += static_cast<std::int64_t>(kDay);
  play(fmt::format("clock +{}s", back - now));
  // Set after the clock command, so frames spent on it do not shorten the new day.
  m_dayStart = playedSeconds();
  ++m_day;
}

void Life::round() {
  struct Habit {
    const char* name;
    bool (*act)(Life&);
  };
  // The task board comes midway through the chores: what a task brings goes into parts, the forge and the
  // shop before the next stage, and its battle does not run straight into the stage's, where the two together
  // could pass two levels within two minutes.
  static constexpr Habit kHabits[] = {{"wearing better gear", wearBetterGear},
                                      {"opening boxes", openBoxes},
                                      {"learning skills", learnSkills},
                                      {"keeping the frenzy at hand", keepFrenzyAtHand},
                                      {"doing tasks", doTasks},
                                      {"fitting parts", fitParts},
                                      {"forging", forge},
                                      {"shopping", shop},
                                      {"keeping a vehicle", keepVehicle},
                                      {"signing in", signIn},
                                      {"reading mail", readMail},
                                      {"chatting", chat},
                                      {"claiming activity", claimActivity},
                                      {"giving flowers", giveFlowers},
                                      {"joining an army", joinArmy},
                                      {"fighting in the arena", fightInArena},
                                      {"fighting the world boss", fightWorldBoss},
                                      {"training", train}};
  for (const Habit& habit : kHabits) {
    // Each habit expects the street, so guides and notices are dealt with before every one. If
    // that fails, the round ends without a stage fight.
    if (!settle(*this)) return;
    // A guide has led into a battle: the remaining chores are left for a later round, and control
    // passes to the stage fight below.
    if (Data::getInstance().Status == GameStatus::Battle) break;
    // Adds 1 for success and 0 otherwise, so a habit that was tried in vain still appears in the
    // report with 0.
    m_habitsDone[habit.name] += habit.act(*this);
    lookAtGuides();
    // Leaving comes before noteErrors(), so errors trapped on the way out are noted in the same
    // step.
    backToStreet(*this, habit.name);
    noteErrors();
  }
  if (!settle(*this)) return;
  m_habitsDone["fighting the next stage"] += fightNextStage(*this);
  noteErrors();
  noteLevel();
}

// A new account starts at the title screen, names its hero and plays the tutorial's battle.
void Life::comeIn() {
  // An account already past the title screen needs none of this.
  if (Data::getInstance().Status != GameStatus::Login) return;
  play({"until Button_login 30", "wait 1"});
  if (sees("hadKnow_Button")) play({"tap hadKnow_Button", "wait 0.5"});
  play({"tap Button_login", "wait 1"});
  if (play("until Button_ok 10")) play({"wait 0.5", "tap Button_ok"});
  lookAtGuides();
  play("follow");
}

Answer Life::live() {
  // Errors and missing assets from before this life count as known and do not become its faults.
  m_knownErrors = m_pilot.errors().size();
  m_missingAssets = ContentPaths::getInstance().missing();
  comeIn();
  noteLevel();
  while (playedSeconds() < m_options.hours * kHour && level() < m_options.lastLevel) {
    // Tells whether the coming round adds a fault. The check below looks for the words "dead end"
    // in the latest fault's text, so rewording that message where it is raised would keep the life
    // running.
    const std::size_t faults = m_faults.size();
    round();
    nextDayIfDue();
    // A dead end ends the life: what follows would only repeat it.
    if (m_faults.size() > faults && m_faults.back().find("dead end") != std::string::npos) break;
  }
  // The life ends on the street, where the next can begin.
  if (settle(*this)) backToStreet(*this, "the last round");
  // Nothing is bought here; the call closes the last gap, so a long stretch without spending at
  // the end counts too.
  spent();
  return report();
}

Answer Life::report() const {
  wire::Value::Object milestones;
  for (const int milestone : kMilestones) {
    const auto reached = m_reached.find(milestone);
    // A milestone not reached is given as null rather than 0 hours.
    milestones.emplace_back(std::to_string(milestone),
                            reached == m_reached.end() ? wire::Value() : wire::Value(hours(reached->second)));
  }

  // With levels 1 to 4 reached at 0, 60, 180 and 660 s, the levels took 60, 120 and 480 s; the
  // growths are 2 and 4, so level 4 is the worst.
  const SlowestLevel pace = slowestLevel(m_reached);

  // The map is ordered by stage, so its entries are copied out to be sorted by time, longest
  // first, before the list is cut.
  std::vector<std::pair<int, Seconds>> stages(m_stageTime.begin(), m_stageTime.end());
  std::ranges::sort(stages, [](const auto& a, const auto& b) { return a.second > b.second; });
  stages.resize(std::min(stages.size(), kSlowestStages));
  wire::Value::Array slowest;
  for (const auto& [stage, seconds] : stages) {
    slowest.emplace_back(
        fmt::format("{}: {:.0f} min in {} battles", stage, seconds / 60, m_stageTries.at(stage)));
  }

  wire::Value::Array started;
  wire::Value::Array shown;
  wire::Value::Array unfinished;
  wire::Value::Array neverStarted;
  for (int id = 1; id <= kGuideCount; ++id) {
    const auto guide = static_cast<Guide>(id);
    const bool done = GuideStep::isDone(guide);
    const bool seen = m_guidesSeen.contains(guide);
    // A guide finished before this life counts as started but not shown. One seen running but not
    // done is also unfinished. Never started lists just those that have sections.
    if (done || seen) started.emplace_back(id);
    if (seen) shown.emplace_back(id);
    if (!done && seen) unfinished.emplace_back(id);
    if (!done && !seen && !GuideSections::of(guide).empty()) neverStarted.emplace_back(id);
  }
  wire::Value::Array secondsToLevel;
  // noteLevel() leaves no gaps, so the first entry belongs to level 1, the second to level 2, and
  // so on.
  for (const auto& [reached, seconds] : m_reached) secondsToLevel.emplace_back(std::round(seconds));
  wire::Value::Array faults(m_faults.begin(), m_faults.end());
  wire::Value::Object habits;
  for (const auto& [name, times] : m_habitsDone) habits.emplace_back(name, times);

  return {{"level", level()},
          {"hours", hours(playedSeconds())},
          {"days", m_day},
          {"battles", m_battles},
          {"won", m_wins},
          {"hoursToLevel", milestones},
          {"secondsToLevel", secondsToLevel},
          {"slowestStages", slowest},
          {"worstLevelGrowth", std::round(pace.growth * 100) / 100},
          {"worstLevel", pace.level},
          {"longestWithoutSpendingMinutes", std::round(m_longestWithoutSpending / 60)},
          {"rounds", m_rounds.report()},
          {"guidesStarted", started},
          {"guidesShown", shown},
          {"guidesUnfinished", unfinished},
          {"guidesNeverStarted", neverStarted},
          {"habitsDone", habits},
          {"faults", faults}};
}

}  // namespace dusk::pilot
