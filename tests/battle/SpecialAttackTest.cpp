// Every attack of every special kind, enemy vehicle and boss, fought out on real physics.

#include <gmock/gmock.h>

#include <set>

#include "battle/monster/special/Blackboard.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

struct Attack {
  const char* name;
  int pathId;
  std::string_view animation;  // by which it is known to have begun; none for a kind that shows nothing
  float distance;              // at which the monster is held until then
  int wound;                   // the percentage of its hit points that it must lose first
  int damage;                  // of one hit, where a common one is 50 and the hero has 10000
};

constexpr Attack kAttacks[] = {
    {"TeacherCane", 12, "attack4", 130, 0, 50},
    {"TeacherBoard", 12, "attack1", 260, 0, 50},
    {"RobotPunch", 13, "attack1", 150, 0, 50},
    {"RobotRagingPunch", 13, "attack11", 150, 75, 500},
    {"RobotHook", 13, "attack22", 450, 75, 500},
    {"SpiderBite", 14, "attack2", 100, 0, 50},
    {"SpiderStab", 14, "attack1", 180, 0, 50},
    {"SpiderSweep", 14, "attack3", 280, 0, 50},
    {"SpiderWeb", 14, "attack4", 280, 0, 50},
    {"SmallSpiderBite", 1401, "attack2", 100, 0, 50},
    {"DicephalyFirstBlow", 15, "attack", 150, 0, 50},
    {"DicephalySecondBlow", 15, "attack2", 150, 0, 50},
    {"DicephalyThirdBlow", 15, "attack3", 150, 25, 50},
    {"KnightSword", 16, "attack5", 500, 0, 50},
    {"KnightIceSword", 16, "attack7", 500, 0, 50},
    {"KnightSwordRain", 16, "attack6", 500, 0, 50},
    {"ClownShot", 17, "attack", 500, 0, 50},
    {"ClownDoll", 17, "attack2", 500, 0, 50},
    {"ZakeShot", 18, "attack", 500, 0, 50},
    {"SnakeShot", 19, "attack", 500, 0, 50},
    {"SnakeBeam", 19, "attack2", 500, 35, 999999999},
    {"WindShot", 20, "attack", 600, 0, 50},
    {"WindTornado", 20, "", 500, 0, 5000},
    {"BomberSpread", 21, "attack", 500, 0, 50},
    {"BomberBomb", 21, "attack2", 500, 6, 8000},
    {"FireBall", 22, "attack2", 500, 0, 50},
    {"FireColumn", 22, "attack6", 500, 50, 100},
    {"MonkShot", 23, "", 500, 0, 50},
    {"MachineGuns", 24, "attack", 500, 0, 50},
    {"MachineFireball", 24, "attack2", 500, 6, 8000},
    {"Boss1Shot", 25, "attack", 500, 0, 50},
    {"Boss1Bomb", 25, "attack2", 400, 0, 500},
    {"Boss2Slam", 26, "attack4", 260, 0, 50},
    {"Boss2Shell", 26, "attack", 600, 0, 50},
    {"Boss2Salvo", 26, "attack5", 650, 25, 50},
    {"Boss3FireRain", 27, "attack", 600, 0, 50},
    {"Boss3Skull", 27, "attack3", 600, 65, 100},
    {"Boss3FireWave", 27, "attack2", 600, 65, 50},
    {"Boss4Shell", 28, "attack", 600, 0, 50},
    {"Boss4Salvo", 28, "attack2", 650, 25, 50},
    {"Tank", 29, "attack", 500, 0, 50},
    {"Howitzer", 30, "attack", 500, 0, 50},
    {"BattleCar", 31, "attack", 500, 0, 50},
    {"Hunter", 32, "attack", 500, 0, 50},
    {"DragonBall", 33, "attack2", 500, 0, 50},
    {"DragonVolley", 33, "attack3", 500, 0, 250},
};

void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.name; }

class SpecialAttackTest : public BattleTest, public testing::WithParamInterface<Attack> {
 protected:
  // What a battle holds, which is the same before a monster and after it.
  struct Census {
    int bodies, nodes, timers;
    bool operator==(const Census&) const = default;
    friend void PrintTo(const Census& census, std::ostream* out) {
      *out << census.bodies << " bodies, " << census.nodes << " nodes, " << census.timers << " timers";
    }
  };

  void SetUp() override {
    start();
    wait(2);
    m_before = census();
    foe = &spawn(GetParam().pathId, kStartX + GetParam().distance);
    const auto hasLaunched = [this] { return foe->attacking && !all<AttackNode>().empty(); };
    const auto hasBegun = [this] {
      return std::ranges::any_of(std::array{kAttackTrack, kHurtTrack}, [this](int track) {
        return foe->skeletonNode->currentAnimation(track) == GetParam().animation;
      });
    };
    if (GetParam().wound > 0) {
      ASSERT_TRUE(holdUntil([this] { return foe->target() && !foe->jumping; }));
      strike(hero(), *foe, kMonsterLife * GetParam().wound / 100);
    }
    ASSERT_TRUE(GetParam().animation.empty() ? holdUntil(hasLaunched) : holdUntil(hasBegun));
  }

  // Keeps both in place, and the attacks that come before harmless.
  bool holdUntil(const std::function<bool()>& condition) {
    return waitUntil(
        [&] {
          if (condition()) return true;
          const float height = foe->noGravity ? kGround + 300 : foe->position().y;
          foe->setPositionWithBody({kStartX + GetParam().distance, height});
          if (GetParam().animation.empty()) return false;
          for (AttackNode* hitter : all<AttackNode>()) {
            if (hitter->owner.isMonsterSide()) hitter->hited = true;
          }
          return false;
        },
        30);
  }

  // Runs the battle with a hero whom nothing kills, and answers what he lost in each frame.
  std::set<int> endure(Seconds duration) {
    constexpr int kPlenty = 2'000'000'000;
    std::set<int> losses;
    for (Seconds time = 0; time < duration; time += kFrameTime) {
      hero().attr.setNowHp(kPlenty);
      hero().hurt();  // so that he does not regenerate
      frames(1);
      losses.insert(kPlenty - hero().attr.getHp());
    }
    return losses;
  }

  void killAll() {
    // Some leave young behind, and one cannot be hurt for three seconds.
    for (int round = 0; round < 3 || (round < 40 && units().getMonsterNum() > 0); ++round) {
      for (MonsterBase* unit : units().getMonsters()) strike(hero(), *unit, 100 * kMonsterLife);
      endure(0.1);
    }
  }

  void expectNothingLeft() {
    endure(15);
    // A blackboard lies until it is shot to pieces.
    for (Blackboard* board : all<Blackboard>()) board->removeSelf_();
    endure(0.1);
    EXPECT_EQ(units().getMonsterNum(), 0);
    EXPECT_EQ(census(), m_before);
  }

  Census census() {
    Census found{bodyCount(), 0, 0};
    for (const Node* node : all<Node>()) {
      ++found.nodes;
      found.timers += node->runningActionCount();
    }
    return found;
  }

  Handle<MonsterBase> foe;

 private:
  Census m_before{};
};

TEST_P(SpecialAttackTest, HurtsTheHeroAndEndsWithItsMonster) {
  foe->stop = true;  // no further attack
  foe->setMoving(false);
  // Body and head may be struck together.
  EXPECT_THAT(endure(5), testing::Contains(testing::AnyOf(GetParam().damage, 2 * GetParam().damage)));
  killAll();
  expectNothingLeft();
}

TEST_P(SpecialAttackTest, LeavesNothingWhenKilledInMidAttack) {
  endure(0.2);
  killAll();
  expectNothingLeft();
}

TEST_P(SpecialAttackTest, LeavesNothingWhenBlownAwayWithItsAttackUnderWay) {
  endure(1.55);
  units().blastAllMonster();
  expectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SpecialAttackTest, testing::ValuesIn(kAttacks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dusk::test
