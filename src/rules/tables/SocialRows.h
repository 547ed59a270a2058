#pragma once

#include <string>

namespace dusk {

// An army level: the contribution needed to leave it (-1 at the top) and its member cap.
struct ArmyLevelRow {
  static constexpr const char* kTable = "Army";
  int Id = 0;
  int Exp = 0;
  int Num = 0;
};

// An army post and its daily reward.
struct ArmyNameRow {
  static constexpr const char* kTable = "ArmyName";
  int Id = 0;
  std::string Name;
  int Award = 0;
};

// A city that armies fight over.
struct ArmyFightRow {
  static constexpr const char* kTable = "ArmyFight";
  int Id = 0;
  int CityId = 0;
  std::string CityName;
  int CopyId = 0;
  int Goal = 0;
  int AwardId = 0;
  int HurtPer = 0;
  int LivePer = 0;
};

// The size of the friend list from level `Lv` on.
struct FriendCapRow {
  static constexpr const char* kTable = "Friend";
  int Id = 0;
  int Lv = 0;
  int Num = 0;
};

// How many trainees an instructor of these levels may have.
struct ApprenticeRow {
  static constexpr const char* kTable = "Apprentice";
  int Id = 0;
  int StartLv = 0;
  int EndLv = 0;
  int Num = 0;
};

}  // namespace dusk
