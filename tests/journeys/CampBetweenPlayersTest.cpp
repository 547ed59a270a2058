/*
 * Plays both sides of the training camp with two running games that share one server. The second
 * player applies to the first as a trainee, the first accepts and opens a training, and both then
 * log in again to see the result. The steps depend on each other: there is no request to accept
 * before the application, and no training before the pairing.
 */
#include <fmt/format.h>

#include "journeys/TwoPlayers.h"
#include "rules/protocol/commands/Camp.h"
#include "server/dispatch/Call.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

using CampBetweenPlayers = TwoPlayers;

TEST_F(CampBetweenPlayers, ARealInstructorTakesARealTraineeAndOpensHimATraining) {
  start({.voice = false, .level = 20});
  // The level and the gold equip the first player as an instructor. His place at the top of the
  // ranking puts his row where the trainee can tap it.
  edit(0, [](server::Call& call) {
    call.player().raiseTo(kLeadHero, 60);
    call.player().user().Gold = 100;
    call.record<server::CampTies>().TrainNum = 10000;  // first in the ranking
  });
  // The account was changed on the server, so the first game starts again to load it.
  restart(0);
  const std::string instructor = nameOf(0), trainee = nameOf(1);

  second().play({"open TrainingCamp", "wait 2.5"});
  tapInRowOf(second(), instructor, "findTeacher_Button");
  EXPECT_TRUE(second().sees("\"已对该教官发出拜师申请，请等待教官的接收！\""));

  first().play({"open TrainingCamp", "wait 2.5", "tap requestList_Image", "wait 1.5"});
  tapInRowOf(first(), trainee, "accept_Button");
  int paired = 0;
  // Reads the pairing from the trainee's own record, not from either screen.
  edit(1, [&](server::Call& call) { paired = call.record<server::CampTies>().Instructor; });
  EXPECT_EQ(paired, uidOf(0));

  first().play({"tap Task_Image", "wait 1.5", "tap content_ListView/taskModelCell_Panel#4", "wait 1",
                "tap openTask_Button", "until confirm_Button 5", "tap confirm_Button", "wait 1.5"});
  EXPECT_TRUE(first().sees("doubleAward_Button"));

  // Logged in anew, each sees the other where the server has him.
  restart(1);
  second().play({"open TrainingCamp", "wait 2.5", "tap Relationship_Image", "wait 1.5"});
  EXPECT_TRUE(second().sees(inQuotes(instructor)));
  // The same cell, number 4, in which the instructor opened the training.
  second().play({"tap Task_Image", "wait 1.5", "tap content_ListView/taskModelCell_Panel#4", "wait 1"});
  EXPECT_TRUE(second().sees("accept_Button")) << "the training the instructor opened";
  restart(0);
  first().play({"open TrainingCamp", "wait 2.5", "tap Relationship_Image", "wait 1.5"});
  EXPECT_TRUE(first().sees(inQuotes(trainee)));
  // Neither game may have logged an error on the way.
  for (PilotProcess* player : {&first(), &second()}) EXPECT_EQ(player->run("state")["errors"].dump(), "[]");
}

}  // namespace
}  // namespace dusk::test
