#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "guide/GuideStep.h"
#include "pilot/Commands.h"
#include "pilot/life/RoundsWatch.h"

namespace dusk::pilot {

class Pilot;

struct LifeOptions {
  double hours = 1;              // of play, not counting the nights between
  Seconds dayOfPlay = 2 * 3600;  // after this much play the clock moves on to the next day
  int lastLevel = 80;
  bool novice = false;       // fights with a newcomer's hand
  bool stopAtFault = false;  // fails at the first fault, leaving the game there for `shot` and `tree`
};

// A player who lives in the game as a person would: fights the next stage, spends what the battles brought,
// does the day's chores and follows every guide, all by touch. It keeps a record of what held it up.
class Life {
 public:
  Life(Pilot& pilot, LifeOptions options);
  ~Life();
  Life(const Life&) = delete;
  Life& operator=(const Life&) = delete;
  Answer live();

  // --- For habits

  Pilot& pilot() { return m_pilot; }
  const LifeOptions& options() const { return m_options; }
  // Carries out the lines until one fails; false then.
  bool play(std::initializer_list<std::string_view> lines);
  bool play(std::string_view line) { return play({line}); }
  static bool sees(std::string_view name);
  // Something went wrong that a player could not get past: a trapped error, a dead end, a screen that
  // cannot be left.
  void fault(std::string what);
  // The purse paid for something that makes the player stronger.
  void spent();
  void fought(int stage, Seconds seconds, bool won);
  Seconds playedSeconds() const;
  // Whether the player thinks of wearing equipment: a newcomer only once the game has shown him, after a
  // defeat, or once he has played a while and found the backpack's tab himself.
  bool knowsEquipment() const;
  // Whether the player thinks of clearing his bags: only once the game has shown him how, when a bag first
  // filled. Until then they fill, and what finds no room is sold at the battle's end.
  static bool knowsSelling();
  // Watches which guides run.
  void lookAtGuides();
  // Once each day of the game's calendar.
  bool isFirstToday(std::string_view habit);
  // For a habit that comes round after a while of play: when it was last done, and that it is done now.
  Seconds lastDone(std::string_view habit) const;
  void markDone(std::string_view habit) { m_lastDone.insert_or_assign(std::string(habit), playedSeconds()); }
  // How often the habit has asked before: 0, 1, 2 ..., for one that takes turns among its choices.
  int nextTurn(std::string_view habit) { return m_turns[std::string(habit)]++; }

 private:
  void comeIn();
  void round();
  void noteLevel();
  void noteErrors();
  void nextDayIfDue();
  Answer report() const;

  Pilot& m_pilot;
  LifeOptions m_options;
  std::uint64_t m_firstFrame;
  std::size_t m_knownErrors = 0;
  std::set<std::string, std::less<>> m_missingAssets;  // known already
  int m_day = 0;
  Seconds m_dayStart = 0;
  std::map<std::string, int, std::less<>> m_doneOnDay;
  std::map<std::string, Seconds, std::less<>> m_lastDone;
  std::vector<std::string> m_faults;
  std::map<std::string, int> m_habitsDone;
  std::map<std::string, int> m_turns;
  std::map<int, Seconds> m_reached;    // level: played seconds when it was reached
  std::map<int, Seconds> m_stageTime;  // stage: played seconds spent in it, losses included
  std::map<int, int> m_stageTries;
  std::set<Guide> m_guidesSeen;
  RoundsWatch m_rounds;
  Seconds m_lastSpending = 0;
  Seconds m_longestWithoutSpending = 0;
  int m_battles = 0;
  int m_wins = 0;
};

}  // namespace dusk::pilot
