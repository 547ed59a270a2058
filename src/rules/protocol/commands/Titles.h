#pragma once

#include <cstdint>
#include <vector>

#include "rules/protocol/Command.h"

namespace dusk {

// `Title.Condition`. The first five count the guns obtained of the kind with that number.
enum class TitleCondition {
  Rifles = 1,
  Snipers,
  Shotguns,
  Launchers,
  Pistols,
  Kills,
  Recharge,
  Deaths,
  ArenaRank,
  Training
};

struct TitleState {
  int Title = 0;
  int State = 0;                  // 0 not gained
  std::int64_t ConditionNum = 0;  // the progress, or the rank of the last season
  int ExistTime = -1;             // seconds left; -1 without end
  WIRE_FIELDS(Title, State, ConditionNum, ExistTime)
};

struct GetTitles {
  static constexpr int kCommand = 41;
  WIRE_FIELDS()

  struct Reply {
    std::vector<TitleState> List;  // every title, gained or not
    WIRE_FIELDS(List)
  };
};

enum class TitleAction { Wear = 0, TakeOff = 1 };

struct WearTitle {
  static constexpr int kCommand = 42;
  TitleAction Ty = TitleAction::Wear;
  int Title = 0;
  WIRE_FIELDS(Ty, Title)

  using Reply = EmptyReply;
};

}  // namespace dusk
