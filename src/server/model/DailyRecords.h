#pragma once

#include <map>
#include <vector>

#include "rules/protocol/commands/Tasks.h"
#include "server/world/Calendar.h"

namespace dusk::server {

// Ids that belong to one period, as PeriodCount does a count: read in another period, there are none.
struct PeriodList {
  int Period = 0;
  std::vector<int> Ids;
  WIRE_FIELDS(Period, Ids)

  bool has(int period, int id) const { return period <= Period && std::ranges::count(Ids, id) > 0; }
  std::vector<int> in(int period) const { return period > Period ? std::vector<int>{} : Ids; }
  void add(int period, int id) {
    if (period > Period) *this = {period, {}};
    Ids.push_back(id);
  }
};

// The task board beside the running task, which the character keeps.
struct TaskBoard {
  static constexpr const char* kRecord = "taskBoard";
  std::map<int, int> Lowered;                 // a catch-the-boss family, and the row it was lowered to
  std::map<TaskKind, PeriodList> Claimed;     // the rows claimed today
  std::vector<int> MainLineClaimed;           // for good
  std::map<TaskKind, PeriodCount> Completed;  // today
  std::map<TaskKind, PeriodCount> Bought;
  WIRE_FIELDS(Lowered, Claimed, MainLineClaimed, Completed, Bought)
};

// The sign-ins of one month.
struct SignInMonth {
  static constexpr const char* kRecord = "signIn";
  int Month = 0;           // Calendar::month
  std::vector<int> Days;   // of the month
  std::vector<int> Taken;  // the tab days whose rewards were claimed
  std::vector<int> VipTaken;
  int VipDay = 0;  // Calendar::day of the last daily VIP reward
  WIRE_FIELDS(Month, Days, Taken, VipTaken, VipDay)
};

// What the player did today towards activeness, and the gifts taken.
struct Activeness {
  static constexpr const char* kRecord = "activeness";
  std::map<int, PeriodCount> Counts;  // by `Active` row
  PeriodList Chests;
  std::vector<int> LevelGifts;
  WIRE_FIELDS(Counts, Chests, LevelGifts)
};

}  // namespace dusk::server
