#pragma once

#include <string>
#include <vector>

#include "server/world/TownRecords.h"

namespace dusk::server {

class Call;

// The ties between the players of the caller's world, kept on both sides at once. They check no rule of a
// feature (levels, caps, prices): the handlers do, and then call these.
namespace town {

// Everyone of the world, real and seeded, in the order they came.
std::vector<int> players(Call& call);
// Whether `uid` is one of them.
bool isOfWorld(Call& call, int uid);
// `uid`, which must be one of them: refuses anyone else.
int playerOfWorld(Call& call, int uid);

// --- Armies
Army* armyOf(Call& call, int uid);
// Makes an army with `commander` at its head, and answers its id.
int foundArmy(Call& call, int commander, const std::string& name);
// Adds a member as a soldier; he leaves any army he was in.
void joinArmy(Call& call, int armyId, int uid);
// A commander who leaves hands the army to the member of the highest post; the last one out disbands it.
void leaveArmy(Call& call, int uid);
void setPost(Call& call, int uid, int dutyId);

// --- Training camp
void pairTrainee(Call& call, int instructor, int trainee);
void partTrainee(Call& call, int instructor, int trainee);

// --- Friends
bool areFriends(Call& call, int one, int other);
void befriend(Call& call, int one, int other);
void unfriend(Call& call, int one, int other);

// --- The arena
// Adds to the score of this season, which never falls below 0, and raises the military rank that it
// reaches. A rank once reached stays.
void addArenaScore(Call& call, int uid, int change);
int militaryRankAt(Call& call, int score);

}  // namespace town

}  // namespace dusk::server
