#pragma once

// What the camp's handlers and its seeded players both ask of a player's ties and trainings.

#include <vector>

#include "server/dispatch/Call.h"
#include "server/world/TownRecords.h"

namespace dusk::server {

class Handlers;

namespace campRules {

bool isInstructor(Call& call, int uid);
CampTies& tiesOf(Call& call, int uid);
// `camp::kHasInstructor`, `camp::kBrokeRecently` or `camp::kMayApply`.
int userStateOf(Call& call, int uid);
// How many of his trainees are still in training.
int inTraining(const CampTies& ties);
bool hasRoom(Call& call, int instructor);
// A trainee who has reached the instructors' level leaves his instructor's training.
void graduateIfGrown(Call& call, int trainee);
void graduateTrainees(Call& call, int instructor);
bool isBusy(const Training& training);
// The trainee's set of the day, renewed once none is under way.
CampTrainings& setOf(Call& call, int trainee);
const TrainRow& instructorRow(Call& call, int taskId);
// Whether the caller, as instructor, has that training open or doubled for all his trainees.
bool isOpenForTrainees(Call& call, const TrainRow& row);
bool isDoubledForTrainees(Call& call, int taskId);
// Opens or doubles that training today for all the caller's trainees.
void openForTrainees(Call& call, int taskId);
void doubleForTrainees(Call& call, int taskId);
// The world's instructors, the most trainings first.
std::vector<int> instructorRanking(Call& call);

}  // namespace campRules

// What the seeded players do in the camp, as instructors and as trainees.
void addCampBots(Handlers& handlers);

}  // namespace dusk::server
