/*
 * Changes the ties between players, which are stored in several records that must agree: an army's
 * member list and each user's ArmyId, an instructor's trainees and the trainee's Instructor, and
 * both friends' lists. Each change writes both sides within the same call. Joining or founding an
 * army first goes through leaving the old one, and pairing a trainee first parts him from his
 * former instructor.
 */
#include "server/world/Town.h"

#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/dispatch/Refusal.h"
#include "server/storage/Store.h"

namespace dusk::server {

int Army::commander() const {
  const auto head = std::ranges::find(Members, kCommanderPost, &ArmyMember::DutyId);
  return head == Members.end() ? 0 : head->Uid;
}

const ArmyMember* Army::member(int uid) const {
  const auto found = std::ranges::find(Members, uid, &ArmyMember::Uid);
  return found == Members.end() ? nullptr : &*found;
}

// as_const selects the const overload, without which this would call itself without end. The cast
// back is allowed because the army is not const here.
ArmyMember* Army::member(int uid) { return const_cast<ArmyMember*>(std::as_const(*this).member(uid)); }

namespace town {
namespace {

void sortByPost(Army& army) {
  std::ranges::stable_sort(army.Members, [](const ArmyMember& one, const ArmyMember& other) {
    // The lower DutyId comes first, and within a post the higher Gx; members equal in both keep
    // their order.
    return std::pair(one.DutyId, -one.Gx) < std::pair(other.DutyId, -other.Gx);
  });
}

void addOnce(std::vector<int>& list, int uid) {
  if (std::ranges::count(list, uid) == 0) list.push_back(uid);
}

}  // namespace

std::vector<int> players(Call& call) { return call.store.players(call.world); }

bool isOfWorld(Call& call, int uid) { return uid > 0 && call.store.worldOf(uid) == call.world; }

int playerOfWorld(Call& call, int uid) {
  require(isOfWorld(call, uid), ErrorCode::NoSuchPlayer);
  return uid;
}

Army* armyOf(Call& call, int uid) {
  const int id = call.player(uid).user().ArmyId;
  auto& list = call.town<Armies>().List;
  const auto found = list.find(id);
  // Both sides must agree: an ArmyId whose army is gone, or does not list the player, counts as no
  // army.
  return found != list.end() && found->second.member(uid) ? &found->second : nullptr;
}

int foundArmy(Call& call, int commander, const std::string& name) {
  // Must come first, as leaving sets ArmyId to 0 and would wipe the new id.
  leaveArmy(call, commander);
  Armies& armies = call.town<Armies>();
  const int id = ++armies.LastId;
  armies.List[id] = {.Id = id, .Name = name, .Members = {{commander, kCommanderPost, 0, call.now}}};
  call.player(commander).user().ArmyId = id;
  return id;
}

void joinArmy(Call& call, int armyId, int uid) {
  leaveArmy(call, uid);
  // Looked up only after leaving, which may erase an army from the list.
  Army& army = call.town<Armies>().List.at(armyId);
  std::erase(army.Applicants, uid);
  army.Members.push_back({uid, kSoldierPost, 0, call.now});
  call.player(uid).user().ArmyId = armyId;
}

void leaveArmy(Call& call, int uid) {
  // Found before ArmyId is cleared, because the lookup starts from it. The clearing happens even
  // without an army, which also removes a stale id.
  Army* army = armyOf(call, uid);
  call.player(uid).user().ArmyId = 0;
  if (!army) return;
  const bool wasCommander = army->commander() == uid;
  std::erase_if(army->Members, [&](const ArmyMember& member) { return member.Uid == uid; });
  if (army->Members.empty()) {
    call.town<Armies>().List.erase(army->Id);
    // The army no longer exists here, so the pointer must not be used again.
    return;
  }
  if (wasCommander) {
    // With the commander already erased, the front is the member of the lowest DutyId and, among
    // equals, the highest Gx.
    sortByPost(*army);
    army->Members.front().DutyId = kCommanderPost;
  }
}

void setPost(Call& call, int uid, int dutyId) {
  Army* army = armyOf(call, uid);
  if (!army) return;
  // armyOf has confirmed the membership, so the member is found. No other member's post changes.
  army->member(uid)->DutyId = dutyId;
  sortByPost(*army);
}

void pairTrainee(Call& call, int instructor, int trainee) {
  CampTies& student = call.records().get<CampTies>(trainee);
  // Parting also drops the old row when the instructor stays the same, so the trainee is not
  // listed twice.
  if (student.Instructor != 0) partTrainee(call, student.Instructor, trainee);
  student.Instructor = instructor;
  CampTies& teacher = call.records().get<CampTies>(instructor);
  std::erase(teacher.Applicants, trainee);
  teacher.Trainees.push_back({trainee, TraineeState::Training});
}

void partTrainee(Call& call, int instructor, int trainee) {
  CampTies& student = call.records().get<CampTies>(trainee);
  // A trainee who has since moved to another instructor keeps that tie; only the row in this
  // instructor's list goes.
  if (student.Instructor == instructor) {
    student.Instructor = 0;
    student.LeftInstructor = call.now;
  }
  std::erase_if(call.records().get<CampTies>(instructor).Trainees,
                [&](const Trainee& row) { return row.Uid == trainee; });
}

bool areFriends(Call& call, int one, int other) {
  return std::ranges::count(call.records().get<Friendships>(one).Friends, other) > 0;
}

void befriend(Call& call, int one, int other) {
  if (one == other) return;
  for (const auto& [self, friendUid] : {std::pair(one, other), std::pair(other, one)}) {
    Friendships& ties = call.records().get<Friendships>(self);
    // Requests waiting on either side are settled by the friendship, so neither list keeps one.
    std::erase(ties.Requests, friendUid);
    addOnce(ties.Friends, friendUid);
  }
}

void unfriend(Call& call, int one, int other) {
  std::erase(call.records().get<Friendships>(one).Friends, other);
  std::erase(call.records().get<Friendships>(other).Friends, one);
}

int militaryRankAt(Call& call, int score) {
  int rank = 0;
  for (const MilitaryRankRow& row : call.tables.MilitaryRank) {
    // Checks every row, so the table's order does not matter; a score below all thresholds gives
    // 0.
    if (score >= row.Rank) rank = std::max(rank, row.Id);
  }
  return rank;
}

void addArenaScore(Call& call, int uid, int change) {
  ArenaStanding& standing = call.records().get<ArenaStanding>(uid);
  const int season = call.calendar().season();
  // Read for this season before Season is overwritten, since the stored score may belong to an
  // earlier one. A score of 10 with a change of -16 becomes 0.
  standing.Score = std::max(0, standing.scoreIn(season) + change);
  standing.Season = season;
  auto& rank = call.player(uid).user().RankId;
  // The maximum keeps a rank earned earlier when the score drops or a new season starts.
  rank = std::max<int>(rank, militaryRankAt(call, standing.Score));
}

}  // namespace town
}  // namespace dusk::server
