/*
 * Works out whether a player holds a title, and picks new ones for the hub. Nothing stores that a
 * title is held: stateOfTitle compares the player's counters with the title's row each time it is
 * asked. announceNewTitle goes through the table with it and remembers the ids it has handed over.
 */
#include "server/model/Titles.h"

#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/model/BattleRecords.h"
#include "server/model/HubRecords.h"

namespace dusk::server {
namespace {

// A condition outside the named cases is read as a gun type and counts the guns of that type
// obtained, 0 if there are none.
std::int64_t progressOf(Call& call, TitleCondition condition) {
  switch (condition) {
    case TitleCondition::Kills: return call.record<Career>().Kills;
    case TitleCondition::Deaths: return call.record<Career>().Deaths;
    case TitleCondition::Recharge: return call.record<TitleRecord>().YuanPaid;
    case TitleCondition::ArenaRank: return call.record<TitleRecord>().SeasonRank;
    case TitleCondition::Training: return call.record<TitleRecord>().Training;
    default: break;
  }
  const auto& guns = call.player().character().GunsObtained;
  const auto found = guns.find(static_cast<GUN_TYPE>(condition));
  return found == guns.end() ? 0 : found->second;
}

}  // namespace

TitleState stateOfTitle(Call& call, const TitleRow& title) {
  const auto condition = static_cast<TitleCondition>(title.Condition);
  TitleState state{.Title = title.Id, .ConditionNum = progressOf(call, condition), .ExistTime = title.Time};
  bool met = state.ConditionNum >= title.Num;
  // A rank has to match exactly, as a higher number is no better, and it holds for a limited time.
  // With a season ended at 1000 and a Time of 500, 300 are left at 1200, and at 1500 the title is
  // gone.
  if (condition == TitleCondition::ArenaRank) {
    const std::int64_t left = call.record<TitleRecord>().SeasonEndedAt + title.Time - call.now;
    met = state.ConditionNum == title.Num && left > 0;
    if (met) state.ExistTime = static_cast<int>(left);
  }
  state.State = met && call.player().user().Lv >= title.Lv;
  return state;
}

void announceNewTitle(Call& call) {
  int& waiting = call.record<HubNews>().NewTitle;
  std::vector<int>& announced = call.record<TitleRecord>().Announced;
  for (const TitleRow& title : call.tables.Title) {
    // Checked before each title, so one call leaves at most one and the rest wait for later calls.
    if (waiting != 0) return;
    if (std::ranges::count(announced, title.Id) == 0 && stateOfTitle(call, title).State != 0) {
      // The id is noted as announced in the same step, so a title that lapses and is met again is
      // not announced twice.
      waiting = announced.emplace_back(title.Id);
    }
  }
}

}  // namespace dusk::server
