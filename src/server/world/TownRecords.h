#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/world/Calendar.h"

namespace dusk::server {

// What ties the players of a world together. The armies belong to the world (`Call::town`); the rest are
// records of each player (`Call::record`), kept on both sides of a tie by the functions of Town.h.

// The posts of an army, rows of `ArmyName`: one commander, one of each post from 2 to 8, and soldiers.
inline constexpr int kCommanderPost = 1;
inline constexpr int kSoldierPost = 9;

struct ArmyMember {
  int Uid = 0;
  int DutyId = kSoldierPost;
  int Gx = 0;  // what the member has given
  std::int64_t Joined = 0;
  WIRE_FIELDS(Uid, DutyId, Gx, Joined)
};

struct Army {
  int Id = 0;
  std::string Name;
  int Level = 1;  // a row of `Army`
  int Gx = 0;     // toward the next level
  std::string Notice;
  std::vector<ArmyMember> Members;  // by post, the commander first
  std::vector<int> Applicants;      // in the order they applied
  // The points of each city (`ArmyFight` row) in the army's week, which begins on Saturday at 14:00.
  std::map<int, PeriodCount> CityPoints;
  WIRE_FIELDS(Id, Name, Level, Gx, Notice, Members, Applicants, CityPoints)

  int commander() const;
  const ArmyMember* member(int uid) const;
  ArmyMember* member(int uid);
};

// A city taken in an army week; it is free again when the next one begins.
struct CityHold {
  int ArmyId = 0;
  int Week = 0;  // Calendar::armyWeek
  int Day = 0;   // of the capture; the reward is paid from the day after
  WIRE_FIELDS(ArmyId, Week, Day)
};

struct Armies {
  static constexpr const char* kRecord = "armies";
  std::map<int, Army> List;
  int LastId = 0;
  std::map<int, CityHold> Cities;  // by `ArmyFight` row
  WIRE_FIELDS(List, LastId, Cities)

  // The army that holds a city in this army week, or 0.
  int holderOf(int city, int week) const {
    const auto found = Cities.find(city);
    return found != Cities.end() && found->second.Week == week ? found->second.ArmyId : 0;
  }
};

// What a player did for an army today, and when he last left one.
struct ArmyDays {
  static constexpr const char* kRecord = "armyDays";
  PeriodCount GoldDonations;  // by day
  PeriodCount SilverDonations;
  PeriodCount PostReward;
  PeriodCount CityTries;
  std::map<int, int> CityTried;    // by city, the day of its last challenge
  std::map<int, int> CityClaimed;  // by city, the day of its last reward
  std::int64_t Left = 0;           // 0 for never
  WIRE_FIELDS(GoldDonations, SilverDonations, PostReward, CityTries, CityTried, CityClaimed, Left)
};

// The training camp: an instructor (level 50 and up) and his trainees.
enum class TraineeState { Training = 0, Graduated = 1 };

struct Trainee {
  int Uid = 0;
  TraineeState State = TraineeState::Training;
  WIRE_FIELDS(Uid, State)
};

struct CampTies {
  static constexpr const char* kRecord = "camp";
  int Instructor = 0;             // of a trainee; 0 for none
  std::int64_t LeftInstructor{};  // when the trainee last broke with one
  std::vector<Trainee> Trainees;  // of an instructor
  std::vector<int> Applicants;    // who asked this instructor to train them
  int TrainNum = 0;               // trainings given, ever
  WIRE_FIELDS(Instructor, LeftInstructor, Trainees, Applicants, TrainNum)
};

// A trainee's trainings: a set of five at the level where it began. A new set begins on a later day once
// none of the set is in progress or waits for its reward.
struct Training {
  int Id = 0;      // a row of `Train`
  int TaskId = 0;  // 1 to 5
  int State = 0;   // TrainingState
  int SkillNum = 0;
  bool IfOpen = false;
  bool IfDouble = false;
  bool IfWarn = false;
  WIRE_FIELDS(Id, TaskId, State, SkillNum, IfOpen, IfDouble, IfWarn)
};

struct CampTrainings {
  static constexpr const char* kRecord = "trainings";
  int Day = 0;  // Calendar::day when the set began
  std::vector<Training> List;
  WIRE_FIELDS(Day, List)
};

// What an instructor opened and doubled today, by `TaskId`; a trainee's new set takes them over.
struct CampOpenings {
  static constexpr const char* kRecord = "campOpenings";
  int Day = 0;
  std::vector<int> Opened;
  std::vector<int> Doubled;
  WIRE_FIELDS(Day, Opened, Doubled)
};

struct Friendships {
  static constexpr const char* kRecord = "friends";
  std::vector<int> Friends;   // in the order they became friends
  std::vector<int> Requests;  // who asked to become a friend, waiting for an answer
  WIRE_FIELDS(Friends, Requests)
};

// Flowers that passed between a player and another, newest last.
struct FlowerEntry {
  int Given = 0;  // 1 this player gave them, 0 received them
  int Uid = 0;    // the other player
  int Num = 0;
  std::int64_t Time = 0;
  WIRE_FIELDS(Given, Uid, Num, Time)
};

struct Flowers {
  static constexpr const char* kRecord = "flowers";
  int Received = 0;  // ever
  PeriodCount FreeGiven;
  std::vector<FlowerEntry> Log;  // the latest ones
  WIRE_FIELDS(Received, FreeGiven, Log)
};

// A player's standing in the arena's season (a week from Monday 00:00). A score of an earlier season counts
// for nothing in this one.
// One fight in a player's arena log, as that player saw it.
struct ArenaFight {
  int Challenged = 0;  // 1 when the rival challenged this player
  int Rival = 0;
  int Won = 0;
  int Change = 0;  // of this player's season score
  std::int64_t Time = 0;
  WIRE_FIELDS(Challenged, Rival, Won, Change, Time)
};

struct ArenaStanding {
  static constexpr const char* kRecord = "arena";
  int Season = 0;
  int Score = 0;
  int Wins = 0;
  int Fights = 0;
  PeriodCount Challenges;        // used today; bought ones count against it
  int Rival = 0;                 // whom the last match found, 0 before the first
  int Pending = 0;               // the opponent of the challenge begun, until its result is reported
  std::vector<ArenaFight> Log;   // the latest fights, newest last
  std::int64_t RecordsSeen = 0;  // the time of the newest fight when the player last read his records
  WIRE_FIELDS(Season, Score, Wins, Fights, Challenges, Rival, Pending, Log, RecordsSeen)

  int scoreIn(int season) const { return season == Season ? Score : 0; }
};

}  // namespace dusk::server
