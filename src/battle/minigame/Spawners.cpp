/*
 * A timer of 0.1 s drives each spawner: update() counts the ticks, calls the subclass's spawn()
 * when the delay is over and raises the pace every hundred ticks. The base class owns delay and
 * speed, and the subclasses decide what to create. Meteors and goods take the speed of the moment
 * they are made, while the monsters use only the delay.
 */
#include "battle/minigame/Spawners.h"

#include "battle/hero/Hero.h"
#include "battle/minigame/FlyingGoods.h"
#include "battle/weapon/Bullets.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/UIGame.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/scene/Director.h"
#include "player/CalUtil.h"
#include "rules/Stages.h"

namespace dusk {
namespace {

constexpr Seconds kTick = 0.1;
constexpr int kTicksPerLevel = 100;

constexpr int kMeteorZ = 100;
constexpr Seconds kMeteorLife = 5;
constexpr double kMeteorDamage = 5e8;
constexpr int kMeteorLean = 20;  // degrees by which its course may fall short of the player
constexpr int kMeteorScatter = 50;
constexpr int kEdgeScatter = 200;
constexpr float kOffMap = 100;

// The lanes of the flying goods, below the top of the map.
constexpr std::array kLaneDepths{250.f, 375.f, 500.f};
constexpr int kDecoyItems = 14;

// Callers count on draws from 1 to `most`, and subtract 1 where they need an index.
int upTo(int most) { return Director::getInstance().random().upTo(most); }

Vec2 meteorStart(Vec2 hero, float mapWidth) {
  const float screen = ConstScreenScaleWidth();
  // On a screen 1200 wide, a hero at 2000 gets meteors from 801 to 2400: up to a screen behind him
  // and a third of one ahead.
  float x = hero.x - screen + static_cast<float>(upTo(static_cast<int>(screen * 4 / 3)));
  // Past the right edge, the start is drawn again from the map's last 200 pixels.
  if (x > mapWidth) x = mapWidth - static_cast<float>(upTo(kEdgeScatter));
  return {x, hero.y + ConstScreenScaleHeight()};
}

void removeOffMap(Node& meteor, float mapWidth) {
  const auto check = [&meteor, mapWidth] {
    const Vec2 place = meteor.position();
    // There is no limit at the top, since a meteor starts a screen's height above the hero and may
    // begin over the map.
    if (place.x <= -kOffMap || place.x > mapWidth + kOffMap || place.y <= -kOffMap) meteor.removeFromParent();
  };
  // The timer sits on a child of the meteor, so it ends with the node whose reference it holds.
  schedule(meteor.add(), check, 1);
}

FlyingGoods::Kind drawKind() {
  // Of ten equal draws, three give a coin, three a missile and four a decoy.
  const int tenths = upTo(10);
  if (tenths <= 3) return FlyingGoods::Kind::Coin;
  return tenths <= 6 ? FlyingGoods::Kind::Missile : FlyingGoods::Kind::Decoy;
}

}  // namespace

Spawner::Spawner(const TaskConfig::Model& model, int hard)
    : m_param(model.row(hard)),
      m_shortestDelay(model.shortestDelay),
      m_curDelay(m_param.delay),
      m_curSpeed(m_param.speed) {
  StartNodeTimer(
      *this, [this] { update(); }, kTick);
}

void Spawner::update() {
  // A delay of 20 means a spawn every two seconds, the first after a full delay and not at once.
  if (++m_time >= m_curDelay) {
    m_time = 0;
    spawn();
  }
  // This count is not reset. It comes after the spawn, so one made on the hundredth tick still has
  // the old speed.
  if (++m_cTime % kTicksPerLevel == 0) levelUp();
}

void Spawner::levelUp() {
  m_curSpeed += m_param.aSpeed;
  // A delay of 12 with a step of 5 and a shortest delay of 10 becomes 10, not 7.
  m_curDelay = std::max(m_curDelay - m_param.aDelay, m_shortestDelay);
}

MonsterCreater::MonsterCreater(int hard, int heroLevel) : Spawner(TaskConfig::Model4, hard) {
  for (int kind = 1; kind <= stage::kBesiegerKinds; ++kind) {
    // A hero may have outgrown the strongest of a kind.
    int level = heroLevel;
    while (level > 1 && !tables().Monster.find(stage::besiegerId(kind, level))) --level;
    // One entry goes in for each kind, in order, so that spawn() can pick a kind by index. If a
    // kind's rows end at level 60, a hero of level 80 meets it at 60.
    m_monsterData.push_back({kRandomSpawnPoint, stage::besiegerId(kind, level), 1});
  }
}

void MonsterCreater::spawn() {
  const SpawnEntry& entry = m_monsterData[upTo(stage::kBesiegerKinds) - 1];
  MonsterFactory::getInstance().preCreateMonsterData({&entry, 1}, /*withoutSkills=*/true);
}

void AeroliteCreater::spawn() {
  const GameTools& tools = GameTools::getInstance();
  const Vec2 hero = tools.getHero()->position();
  const float mapWidth = tools.map().size().width;
  const Vec2 start = meteorStart(hero, mapWidth);
  // The course is the bearing to the hero, less 20, plus a draw of up to 50: a bearing of 270
  // gives 251 to 300.
  const BulletRecord record{
      .gunType = GunType::RocketGun,
      .bulletRes = "rocket_bullet1.png",
      .position = start,
      .degree = static_cast<float>(CalUtil::calTwoPosDeg(start, hero) - kMeteorLean + upTo(kMeteorScatter)),
      .speed = curSpeed(),
      .time = kMeteorLife,
      .damage = kMeteorDamage,
      .penetrative = true,
      .attackDead = true,
  };
  removeOffMap(tools.getGameView()->addChild(make<BulletMissile>(record), kMeteorZ), mapWidth);
}

void PropCreater::spawn() {
  const GameTools& tools = GameTools::getInstance();
  const FlyingGoods::Kind kind = drawKind();
  const ItemId picture = kind == FlyingGoods::Kind::Decoy ? ItemId{upTo(kDecoyItems)} : item::kSilver;
  const Size map = tools.map().size();
  // On a map 1000 high the lanes lie at 750, 625 and 500.
  const Vec2 start{map.width, map.height - kLaneDepths[upTo(kLaneDepths.size()) - 1]};
  tools.getGameView()->addChild(make<FlyingGoods>(kind, picture, start, curSpeed()), FlyingGoods::kZOrder);
}

}  // namespace dusk
