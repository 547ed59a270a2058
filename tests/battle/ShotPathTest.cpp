/*
 * Fires a single shot per case and compares what happens to it, frame by frame, with a recorded
 * list of events. The test builds the floors, starts the battle, sets up the targets, creates the
 * bullet through the factory and then steps one frame at a time. Each step compares health and
 * velocity with the last known values and writes a line where they differ. The cases at the end
 * cover piercing, bouncing, thin floors, rockets and a monster's shot.
 */
#include <fmt/format.h>

#include "battle/weapon/BulletFactory.h"
#include "battle/weapon/Bullets.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

// One shot in a room with floors and dummies, and what befell it, frame by frame: the frames on which each
// dummy lost health and how much, the frames on which the shot changed course and where it was then, and
// the frame on which it was gone. The figures are those of the shots' physics as it stands, so that a
// change in how shots find what they touch cannot go unnoticed.
struct ShotCase {
  const char* name;
  std::vector<float> dummies;  // their x on the ground
  std::vector<Rect> floors;    // beside the ground
  Vec2 from;
  float degree;
  double speed;
  bool penetrative = false;  // through floors
  // How many targets it passes through before the one that stops it: with 2 it wounds three and is
  // gone at the third.
  int penetrateTimes = 0;
  // Counts floors only: with 2 it turns at two of them and is gone at the third.
  int bounceTimes = 0;
  // The same for targets: with 1 it turns back from the first and ends in the second.
  int hitBounceTimes = 0;
  bool byMonster = false;  // at the hero, who stands at kStartX
  bool rocket = false;
  // Entries read "frame hit target loss", "frame turn x y" and "frame gone", where target is an
  // index into dummies, or 0 for the hero. Within a frame, hits come before a turn or the end.
  std::vector<std::string> story;
};

// The constants are made public here because the table of cases, outside the class, needs them
// too.
class ShotPaths : public BattleTest, public testing::WithParamInterface<ShotCase> {
 public:
  using BattleTest::kGround;
  using BattleTest::kRoomWidth;
  using BattleTest::kStartX;
};

TEST_P(ShotPaths, HitPierceAndBounceWhereAndWhenTheyDid) {
  const ShotCase& shot = GetParam();
  // The floors get the ids -1, -2 and so on, and must be there before start().
  for (std::size_t i = 0; i < shot.floors.size(); ++i) addFloor(-1 - static_cast<int>(i), shot.floors[i]);
  start();
  std::vector<MonsterBase*> targets;
  for (const float x : shot.dummies) targets.push_back(&dummy(x, 100'000));
  if (shot.byMonster) targets = {&hero()};
  // The monster only serves as owner and is no target. The shot starts at shot.from, wherever its
  // owner stands.
  MonsterBase& shooter = shot.byMonster ? dummy(kStartX + 2000) : hero();

  const BulletRecord record{.owner = shooter,
                            .position = shot.from,
                            .degree = shot.degree,
                            .speed = shot.speed,
                            .time = 3,
                            .damage = kGunDamage,
                            .accuracy = 1,
                            .isHero = !shot.byMonster,
                            .penetrative = shot.penetrative,
                            .bounceTimes = shot.bounceTimes,
                            .hitBounceTimes = shot.hitBounceTimes,
                            .penetrateTimes = shot.penetrateTimes};
  if (shot.rocket) {
    BulletFactory::createRocketBullet(record);
  } else {
    BulletFactory::createBullet(record);
  }
  // The bullet is removed while frames run. The handle then turns false, which ends the loop,
  // where a plain pointer would dangle.
  const Handle<BulletBase> bullet(all<BulletBase>().at(0));
  std::vector<int> lost(targets.size(), 0);
  std::vector<std::string> story;
  // Read before the first frame, so that a change in that very frame is told as well.
  Vec2 course = bullet->body.velocity();
  for (int frame = 1; frame <= 200 && bullet; ++frame) {
    frames(1);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Tells the loss of this frame, not the sum, and remembers the new sum. The rocket's first
      // target stands at 100 after frame 15 and at 300 after frame 16, which gives "16 hit 0 200".
      if (const int now = lostHp(*targets[i]); now != lost[i])
        story.push_back(fmt::format("{} hit {} {}", frame, i, now - std::exchange(lost[i], now)));
    }
    if (!bullet) {
      // Only the velocity is compared, so a change of speed without a change of direction is a
      // turn too. The small margin lets rounding pass.
      story.push_back(fmt::format("{} gone", frame));
    } else if (const Vec2 now = bullet->body.velocity(); glm::distance(now, course) > 0.01f) {
      course = now;
      const Vec2 at = bullet->body.position();
      story.push_back(fmt::format("{} turn {:.0f} {:.0f}", frame, at.x, at.y));
    }
  }
  EXPECT_EQ(story, shot.story);
}

constexpr float kGround = ShotPaths::kGround;
constexpr float kStartX = ShotPaths::kStartX;
constexpr float kChest = kGround + 40;
constexpr Rect kCeiling{0, kGround + 500, ShotPaths::kRoomWidth, 32};
// 16 thick, while the fast shot covers 64 in a frame, from 200 to 264 in the first, and could step
// right over it. Four such steps lead to 456, just under its lower edge at 460, and there the shot
// must end.
constexpr Rect kThinFloor{kStartX + 200, kGround + 300, 600, 16};

// The figures can be checked by hand at 60 frames a second. A speed of 2000 is about 33 px a
// frame. The shot that bounces off a dummy turns at x 1233 on frame 9 and is back at the second
// dummy, at 700, after 533 px or 16 frames, on frame 25. At 60 degrees half the speed is
// horizontal, so 15 frames between two floors take it 250 px along, from 1000 to 1250 and to 1500.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotPaths,
    testing::Values(ShotCase{.name = "HitsTheFirstInItsWay",
                             .dummies = {kStartX + 400, kStartX + 700},
                             .from = {kStartX, kChest},
                             .degree = 0,
                             .speed = 2000,
                             .story = {"12 hit 0 100", "12 gone"}},
                    ShotCase{.name = "PiercesTwoAndStopsInTheThird",
                             .dummies = {kStartX + 300, kStartX + 500, kStartX + 700, kStartX + 900},
                             .from = {kStartX, kChest},
                             .degree = 0,
                             .speed = 2000,
                             .penetrateTimes = 2,
                             .story = {"9 hit 0 100", "15 hit 1 100", "21 hit 2 100", "21 gone"}},
                    ShotCase{.name = "BouncesOffOneIntoAnother",
                             .dummies = {kStartX + 300, kStartX - 300},
                             .from = {kStartX, kChest},
                             .degree = 0,
                             .speed = 2000,
                             .hitBounceTimes = 1,
                             .story = {"9 hit 0 100", "9 turn 1233 200", "25 hit 1 100", "25 gone"}},
                    ShotCase{.name = "BouncesOffTwoFloorsAndBurstsOnTheThird",
                             .floors = {kCeiling},
                             .from = {kStartX, kChest},
                             .degree = 60,
                             .speed = 2000,
                             .bounceTimes = 2,
                             .story = {"15 turn 1250 623", "30 turn 1500 195", "46 gone"}},
                    ShotCase{.name = "DoesNotSlipThroughAThinFloorAtSpeed",
                             .floors = {kThinFloor},
                             .from = {kStartX + 400, kChest},
                             .degree = 90,
                             .speed = 4000,
                             .story = {"1 turn 1400 264", "4 gone"}},
                    ShotCase{.name = "FliesThroughFloorsWhenPenetrative",
                             .dummies = {kStartX + 600},
                             .floors = {kThinFloor},
                             .from = {kStartX + 350, kGround + 440},
                             .degree = -60,
                             .speed = 1500,
                             .penetrative = true,
                             .story = {"17 hit 0 100", "17 gone"}},
                    ShotCase{.name = "PassesOverWhatItDoesNotTouch",
                             .dummies = {kStartX + 400},
                             .from = {kStartX, kGround + 250},
                             .degree = 0,
                             .speed = 2000,
                             .story = {"90 gone"}},
                    ShotCase{.name = "ARocketDroopsAndItsBlastStrikesAll",
                             .dummies = {kStartX + 300, kStartX + 360},
                             .from = {kStartX, kGround + 90},
                             .degree = 0,
                             .speed = 1000,
                             .rocket = true,
                             .story = {"1 turn 1017 248", "15 hit 0 100", "15 turn 0 0", "16 hit 0 200",
                                       "16 hit 1 100", "16 gone"}},
                    ShotCase{.name = "AMonstersShotStrikesTheHero",
                             .from = {kStartX + 600, kChest},
                             .degree = 180,
                             .speed = 1200,
                             .byMonster = true,
                             .story = {"28 hit 0 100", "28 gone"}}),
    [](const testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dusk::test
