#include "bench/HeavyBattle.h"

#include "battle/hero/Hero.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "bench/Samples.h"
#include "core/state/Tables.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk::bench {
namespace {

// Ordinary monsters of level 10: a gunman, a bowler, a lumberjack and a rifleman.
constexpr int kMonsterIds[] = {1'001'010, 1'003'010, 1'004'010, 1'005'010};
constexpr int kEndlessLife = 100'000'000;
constexpr int kWarmUpSteps = 600;
constexpr int kHerosShare = 10;  // every tenth shot is his, and hits
constexpr int kStepsToRefill = 10;

int skeletonsUnder(const Node& node) {
  int found = dynamic_cast<const SkeletonNode*>(&node) != nullptr;
  for (const Node* child : node.children()) found += skeletonsUnder(*child);
  return found;
}

// Of those that exist, the ones in the subtree of `root`.
template <class T>
int countUnder(const Node& root) {
  int found = 0;
  Enrolled<T>::forEach([&](const T& each) { found += each.isDescendantOf(root); });
  return found;
}

}  // namespace

HeavyBattle::HeavyBattle(Run& run, Load load) : m_run(run), m_load(load) {
  run.play({"battle 1", "wait 3"});
  for (int made = skeletonsUnder(GameTools::getInstance().map()); made < load.skeletons; ++made) {
    UnitDataRecord record = monsterRecord(tables().Monster.at(kMonsterIds[made % std::size(kMonsterIds)]));
    record.Live = kEndlessLife;
    record.Hurt = 1;
    MonsterFactory::getInstance().createMonster(std::move(record));
  }
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  run.play("wait 0");
}

HeavyBattle::Present HeavyBattle::census() {
  const Map& map = GameTools::getInstance().map();
  return {countUnder<BulletBase>(map), countUnder<ParticleSystem>(map)};
}

HeavyBattle::Load HeavyBattle::times(int factor) {
  const Load usual;
  return {factor * usual.skeletons, factor * usual.projectiles, factor * usual.particleSystems};
}

HeavyBattle::StepCost HeavyBattle::step() {
  for (MonsterBase* hero : MonsterFactory::getInstance().getHeros())
    hero->attr.setNowHp(hero->attr.getMaxHp());
  const Present present = census();
  const PhysicsWorld::Spending before = BodyFactory::world().spending();
  StepCost cost;
  const double cpuStart = threadMilliseconds();
  cost.milliseconds = millisecondsOf([&] {
    fire(present);
    m_run.pilot().step();
  });
  cost.cpuMilliseconds = threadMilliseconds() - cpuStart;
  const PhysicsWorld::Spending& after = BodyFactory::world().spending();
  cost.inPhysics = std::chrono::duration<double, std::milli>(after.time - before.time).count();
  cost.inBroadPhase = (after.broadPhase - before.broadPhase).count();
  cost.rejectedPairs = static_cast<double>(after.rejectedPairs - before.rejectedPairs);
  cost.rejectedKinPairs = static_cast<double>(after.rejectedKinPairs - before.rejectedKinPairs);
  return cost;
}

// Choosing who fires is the bench's work, not the game's, so the registry is not walked in every step: its
// monsters neither die nor leave, and a handle that turns null says so.
const std::vector<Handle<MonsterBase>>& HeavyBattle::shooters() {
  const MonsterFactory& units = MonsterFactory::getInstance();
  if (units.getMonsterNum() != m_registered) {
    m_registered = units.getMonsterNum();
    const MonsterFactory::Units monsters = units.getMonsters();
    m_shooters.assign(monsters.begin(), monsters.end());
  }
  return m_shooters;
}

// The monsters fire in a fan over the hero's head, through the floors. A rocket brings a particle system.
void HeavyBattle::fire(const Present& present) {
  const std::vector<Handle<MonsterBase>>& monsters = shooters();
  const int shots = std::min(m_load.projectiles - present.projectiles, m_load.projectiles / kStepsToRefill);
  for (int shot = 0; shot < shots; ++shot, ++m_shots) {
    const bool byHero = m_shots % kHerosShare == 0;
    MonsterBase& shooter =
        byHero ? *GameTools::getInstance().getHero() : *monsters[m_shots % monsters.size()];
    const BulletRecord record{.owner = shooter,
                              .position = shooter.getGunHeadPos(),
                              .degree = static_cast<float>(m_shots * 7 % 180),
                              .speed = 500,
                              .time = 1,
                              .damage = 1,
                              .isHero = byHero,
                              .penetrative = true};
    if (shot < 2 && present.particleSystems < m_load.particleSystems) {
      BulletFactory::createRocketBullet(record);
    } else {
      BulletFactory::createBullet(record);
    }
  }
}

}  // namespace dusk::bench
