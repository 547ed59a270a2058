/*
 * Puts the hero into a running battle and checks how he walks, jumps, squats, rides a lift, enters
 * the exit, aims and pauses. Floors and lifts are added before start(), which builds the battle
 * from them. After that a test gives an order or moves him with place(), lets frames run, and
 * reads his state, his body or the view.
 */
#include "battle/world/Lift.h"
#include "battle/world/Map.h"
#include "battle/world/UIGame.h"
#include "core/state/FileHelper.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

class HeroMovement : public BattleTest {
 protected:
  std::string_view playing() { return hero().skeletonNode->currentAnimation(kBodyTrack); }
  // Two of the body's fixtures are not heads, so three fixtures mean one head, for standing, and
  // two mean none, for squatting.
  int headCount() { return static_cast<int>(hero().body.fixtures().size()) - 2; }
  void addLowCeiling(int id, float x, float width) {
    addFloor(id, {x, kGround + 128, width, 400}).properties["squat"] = "1";
  }
};

TEST_F(HeroMovement, HeRunsAtHisSpeedAndStopsDead) {
  start();
  ASSERT_NE(hero().standObj, nullptr);
  walk(-1, 1);
  const float stopped = hero().position().x;
  EXPECT_NEAR(kStartX - stopped, hero().attr.maxSpeed, 8);
  EXPECT_EQ(hero().dir, -1);
  wait(0.5);
  EXPECT_EQ(hero().position().x, stopped);
  EXPECT_EQ(playing(), "generalidle_zdbq");
}

TEST_F(HeroMovement, WhileFiringHeWalksBackwards) {
  start();
  hero().setAttacking(true);
  hero().answerMoving(true, -2);
  EXPECT_EQ(hero().dir, 1);
  EXPECT_LT(hero().getXSpeed(), 0);
  EXPECT_EQ(playing(), "backwalk_zdbq");
}

TEST_F(HeroMovement, AJumpRisesThreeHundredPixelsAndCannotBeRepeatedInTheAir) {
  start();
  float highest = 0;
  hero().jump();
  EXPECT_TRUE(waitUntil([&] {
    // Asks for another jump on each check above 20 px. If one were granted in the air, the highest
    // point would pass 302.
    if (hero().getMinY() > kGround + 20) hero().jump();
    highest = std::max(highest, hero().getMinY() - kGround);
    return !hero().jumping;
  }));
  EXPECT_NEAR(highest, 302, 4);
  EXPECT_EQ(playing(), "generalidle_zdbq");
}

TEST_F(HeroMovement, HeClimbsAStoreyAlongItsWall) {
  // The block is 224 high, less than the 302 of a jump, so he can get on top of it.
  addFloor(2, {kStartX + 100, kGround, 600, 224});
  start();
  walk(1, 0.5);
  EXPECT_EQ(hero().frontObj, tools().map().findFloor(2));
  hero().jump();
  walk(1, 1.2);
  EXPECT_EQ(hero().standObj->id, 2);
  EXPECT_EQ(hero().frontObj, nullptr);
  EXPECT_FALSE(hero().jumping);
}

TEST_F(HeroMovement, AJumpThatNeverLeavesTheFloorStillEnds) {
  // The roof spans kStartX + 100 to + 700 and he stands at + 300, with its underside 166 above the
  // ground. With no flight there is no landing to end the jump, yet the flag must clear.
  addFloor(-3, {kStartX + 100, kGround + 166, 600, 32});
  start();
  place(hero(), kStartX + 300);
  wait(0.2);
  hero().jump();
  EXPECT_TRUE(waitUntil([&] { return !hero().jumping; }, 1));
}

TEST_F(HeroMovement, HeSquatsThroughALowPassageUnderTwoRoofs) {
  // The two roofs meet at kStartX + 200. Leaving the first while already under the second must not
  // make him stand up.
  addLowCeiling(-3, kStartX + 100, 100);
  addLowCeiling(-4, kStartX + 200, 200);
  start();
  walk(1, 2.5);
  ASSERT_GT(hero().getLeftX(), kStartX + 200);
  EXPECT_TRUE(hero().squating);
  EXPECT_EQ(headCount(), 0);
  hero().jump();
  EXPECT_FALSE(hero().jumping);

  walk(1, 2);
  EXPECT_FALSE(hero().squating);
  EXPECT_EQ(headCount(), 1);
  EXPECT_EQ(hero().attr.curSpeed, hero().attr.maxSpeed);
}

TEST_F(HeroMovement, ASquatBegunInTheAirEndsWithOneHead) {
  start();
  hero().jump();
  hero().setSquatState(true);
  EXPECT_EQ(headCount(), 1);
  waitUntil([&] { return !hero().jumping; });
  EXPECT_EQ(playing(), "squat_zdbq");
  hero().setSquatState(false);
  EXPECT_EQ(headCount(), 1);
}

TEST_F(HeroMovement, ALiftCarriesHimAndTurnsBackFromHisHead) {
  addObject("lift", "1", {1400, kGround + 20, 224, 32});
  addObject("lift", "0", {1400, kGround + 700, 224, 16});
  start();
  const Lift& lift = *all<Lift>().front();
  place(hero(), 1500, lift.position().y + 40);
  // Marked as in the air, so that the cleared flag below proves that he landed on the lift.
  hero().jumping = true;
  ASSERT_TRUE(waitUntil([&] { return lift.dir == -1; }));
  EXPECT_FALSE(hero().jumping);
  EXPECT_NEAR(hero().getMinY(), kGround + 700, 10);

  place(hero(), 1500);
  ASSERT_TRUE(waitUntil([&] { return lift.dir == 1; }));
  // Now he stands beneath it. 16 is half the lift's height of 32, so its underside turned back
  // about 165 above the ground, at his head.
  EXPECT_NEAR(lift.position().y, kGround + 165 + 16, 10);
  EXPECT_NEAR(hero().getMinY(), kGround, 5);
}

TEST_F(HeroMovement, AnExitThatOpensAroundHimWhileHeRestsCountsHimIn) {
  start();
  place(hero(), tools().map().getDoorPos().x);
  // The condition never holds, so this only lets three seconds pass until he is at rest. The exit
  // must then find him without any movement of his.
  waitUntil([] { return false; }, 3);
  tools().getGameView()->createEndDoor();
  EXPECT_TRUE(waitUntil([this] { return control->inExit == 1; }, 0.2));
}

TEST_F(HeroMovement, TheExitCountsHimInAndOutOnce) {
  start();
  tools().getGameView()->createEndDoor();
  place(hero(), 430);
  wait(0.1);
  // His body has several fixtures, but he must count as one.
  EXPECT_EQ(control->inExit, 1);
  walk(1, 0.5);
  EXPECT_EQ(control->inExit, 0);
}

TEST_F(HeroMovement, TheCameraGlidesToShowMoreOfWhatHeFacesAndStaysInTheMap) {
  start();
  EXPECT_NEAR(hero().worldPosition().x, ConstScreenCameraLeft().x, 1);
  hero().setDirection(-1);
  frames(1);
  // One frame moves the view by one step of 12 * GameScale. The rest of the way takes further
  // frames.
  EXPECT_NEAR(hero().worldPosition().x, ConstScreenCameraLeft().x + 12 * GameScale, 1);
  wait(1);
  EXPECT_NEAR(hero().worldPosition().x, ConstScreenCameraRight().x, 1);
  walk(-1, 3);
  EXPECT_EQ(tools().getGameView()->position(), Vec2(0, 0));
}

TEST_F(HeroMovement, ATouchOnTheFieldAimsAndFiresButNotOnThePads) {
  start();
  TouchDispatcher& fingers = director.touches();
  for (const Vec2& pad : {Vec2{100, 200}, Vec2{900, 100}}) {
    fingers.down(0, pad);
    EXPECT_FALSE(hero().attacking);
    fingers.up(0);
  }
  // 100 to the left and 100 up is an angle of 135 degrees, which also turns him to the left.
  fingers.down(0, hero().worldPosition() + Vec2{-100, 100});
  EXPECT_TRUE(hero().attacking);
  EXPECT_NEAR(hero().attackDeg, 135, 0.01);
  EXPECT_EQ(hero().dir, -1);
  // A touch that began on the field goes on firing over the place where a new touch would not
  // fire.
  fingers.move(0, {100, 200});
  EXPECT_TRUE(hero().attacking);

  // Changed while the finger is down, so the next move must already follow the new setting.
  FileHelper::setFileData([](LocalSettings& config) { config.DirControl = ControlStyle::Buttons; });
  fingers.move(0, {100, 201});
  EXPECT_FALSE(hero().attacking);
  fingers.move(0, {500, 400});
  fingers.cancel(0);
  EXPECT_FALSE(hero().attacking);
}

TEST_F(HeroMovement, APausedBattleStandsStillAndLosesNothing) {
  start();
  hero().jump();
  // Both the jump and the monster are still pending when the pause begins, and both must take
  // effect after it.
  units().preCreateMonsterByData(1, monster(1));
  tools().getGameLoop()->pauseGame = true;
  wait(1);
  EXPECT_NEAR(hero().getMinY(), kGround, 1);
  EXPECT_EQ(units().getMonsterNum(), 0);
  tools().getGameLoop()->pauseGame = false;
  wait(0.2);
  EXPECT_GT(hero().getMinY(), kGround + 100);
  EXPECT_EQ(units().getMonsterNum(), 1);
}

}  // namespace
}  // namespace dusk::test
