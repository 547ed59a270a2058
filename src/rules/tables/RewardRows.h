#pragma once

#include <string>

#include "rules/Ids.h"

namespace dusk {

// One reward of the group `Id`.
struct AwardRow {
  static constexpr const char* kTable = "Award";
  int Id = 0;
  ItemId Item{};
  int Num = 0;
};

// A task of the board, for one star level and player level.
struct TaskDefRow {
  static constexpr const char* kTable = "Task";
  int Id = 0;
  std::string Name;
  int Type = 0;    // 1 everyday, 2 find treasure, 3 catch boss, 4 main line, 5 stage task
  int TaskId = 0;  // the family within its kind
  int Hard = 0;    // stars
  int Lv = 0;
  int CopyId = 0;
  int Condition = 0;
  int ConditionNum = 0;
  int Award = 0;
  int IsRepeat = 0;
};

// A task of the training camp.
struct TrainRow {
  static constexpr const char* kTable = "Train";
  int Id = 0;
  int Lv = 0;
  int TaskId = 0;
  int Type = 0;  // as `Task.Condition`
  int Num = 0;
  int AwardId = 0;
  int OpenGold = 0;
  int DouGold = 0;
};

// A daily activeness task.
struct ActiveRow {
  static constexpr const char* kTable = "Active";
  int Id = 0;
  std::string Name;
  int Num = 0;        // times
  int ActiveNum = 0;  // points
};

// An activeness chest.
struct ActiveAwardRow {
  static constexpr const char* kTable = "ActiveAward";
  int Id = 0;
  int ActiveNum = 0;
  int Award = 0;
};

// A level gift.
struct LevelAwardRow {
  static constexpr const char* kTable = "LevelAward";
  int Id = 0;
  int Level = 0;
  int AwardId = 0;
};

// What a gift code gives.
struct CdkAwardRow {
  static constexpr const char* kTable = "CdkAward";
  int Id = 0;
  int AwardId = 0;
};

// A milestone of the monthly sign-in.
struct SignRow {
  static constexpr const char* kTable = "Sign";
  int Day = 0;
  int Month = 0;
  int Award = 0;
  int VipAward = 0;
};

// A time-limited event. Times read "18|00|00".
struct TimedEventRow {
  static constexpr const char* kTable = "TimeLimit";
  int Id = 0;
  int PId = 0;
  std::string Name;
  int Day = -1;  // 1 Monday to 7 Sunday; -1 every day
  std::string StartTime;
  std::string EndTime;
};

// The world boss of a level bracket.
struct WordBossRow {
  static constexpr const char* kTable = "WordBoss";
  int Id = 0;
  int CopyId = 0;
  int MinLv = 0;
  int MaxLv = 0;
};

}  // namespace dusk
