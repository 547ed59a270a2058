/*
 * Combines a boss that hurts on contact with shells fired while rolling and a salvo aimed at marks
 * on the ground. Contact damage passes from a sensing node on the boss to a timed node on each
 * victim, which strikes until they part or one of them dies. The salvo fixes its tubes and marks
 * at the start, then launches its rockets one by one.
 */
#include "battle/monster/boss/MonsterBoss4.h"

#include "battle/weapon/AttackNode.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

// The name of the child that hurts a hero for as long as he touches a fortress. He has one at most.
constexpr std::string_view kCrushName = "attackNode";
constexpr Seconds kCrushInterval = 0.5;

constexpr int kRockets = 9;
constexpr Seconds kFirstRocket = 0.79;
constexpr Seconds kRocketInterval = 0.09;
constexpr double kRocketSpeed = 2200;
constexpr float kMarkSpacing = 300;
constexpr int kMarkScatter = 150;
constexpr Seconds kMarkLife = 3;

// Damage and accuracy are taken at the moment of the call, so a crush already running keeps the
// values it began with.
void fillHit(AttackNode& hit, MonsterBase& boss) {
  hit.owner = boss;
  hit.damage = boss.damage;
  hit.accuracy = boss.accuracy;
}

}  // namespace

void MonsterBoss4::extraInit() {
  // The base set-up has to be called explicitly, since this override replaces it.
  VehicleBoss::extraInit();
  createAttackBody();
  startSmoke();
}

void MonsterBoss4::createAttackBody() {
  auto& contact = add<ScriptedAttack>();
  fillHit(contact, *this);
  contact.onStrike = [this](MonsterBase& victim) { startCrushing(victim); };
  contact.onLeave = [](MonsterBase& victim) {
    if (Node* crush = victim.childByName(kCrushName)) crush->removeFromParent();
  };
  BodyFactory::createAttackFixture(body, config.bodyW, config.bodyH, {0, 0}).setUserData(&contact);
}

void MonsterBoss4::startCrushing(MonsterBase& victim) {
  // A second touch while the crush runs must not add another, or the hero would be hurt twice per
  // interval.
  if (victim.childByName(kCrushName)) return;
  auto& crush = victim.add<AttackNode>();
  crush.setName(kCrushName);
  fillHit(crush, *this);
  // A body that is removed reports no parting, so each hit first looks at both.
  const auto hit = [&crush, &victim, boss = Handle(this)] {
    boss && boss->alive&& victim.alive ? victim.hurtBase(crush) : crush.removeFromParent();
  };
  StartNodeTimer(crush, hit, kCrushInterval);
}

void MonsterBoss4::attack() {
  // Sets the stop time directly instead of calling `Moves::halt`, which would also end the
  // movement.
  stopTime = getTotalShootDelay();
  fireShell();
  appear();
}

void MonsterBoss4::angryAttack() {
  Moves::halt(*this, getTotalShootDelay(), 1);
  const auto marks = createRocketGoalNodes();
  const auto tubes = getRocketGunPos();
  const float degree = dir == 1 ? 120 : 60;
  for (int i = 0; i < kRockets; ++i) {
    // Rockets leave from 0.79 to 1.51 seconds (0.79 + 8 * 0.09), and `i % kTubes` deals them out
    // in turn, three to each tube and mark. The marks last 3 seconds, so they are still there when
    // the last rocket starts.
    Moves::unlessDead(*this, kFirstRocket + i * kRocketInterval,
                      [this, degree, tube = tubes[i % kTubes], mark = marks[i % kTubes]] {
                        launchRocket(tube, degree, kRocketSpeed, mark);
                      });
  }
  playOnce("attack2", kHurtTrack);
}

std::array<Handle<Node>, MonsterBoss4::kTubes> MonsterBoss4::createRocketGoalNodes() const {
  std::array<Handle<Node>, kTubes> marks;
  Map& map = GameTools::getInstance().map();
  const FloorObject* ground = map.findFloor(FloorObject::kGround);
  // The salvo is still fired in this case, with empty handles for goals.
  if (!target() || !ground) return marks;
  for (int i = 0; i < kTubes; ++i) {
    Sprite& mark =
        map.addChildByHeroZOrder(AnimationUtil::createEffectAni(EffectConfigLin::effect_yujing, 0.05, true));
    // For `dir` 1 the offsets are 300, 0 and -300; for -1 the order is reversed. With up to 150 of
    // scatter either way, neighbouring marks can meet but not change places.
    const float offset = kMarkSpacing * static_cast<float>((1 - i) * dir);
    mark.setPosition(target()->position().x + offset + Moves::scatter(-kMarkScatter, kMarkScatter),
                     ground->y + ground->height);
    mark.setScale(1.2f);
    // A mark removes itself, which is why rockets are given handles and not plain pointers.
    mark.runAction(act::sequence(act::blink(kMarkLife, 5), act::removeSelf()));
    marks[i] = &mark;
  }
  return marks;
}

std::array<Vec2, MonsterBoss4::kTubes> MonsterBoss4::getRocketGunPos() const {
  return {getBonePos("bone2"), getBonePos("bone3"), getBonePos("bone4")};
}

Vec2 MonsterBoss4::getGunHeadPos() const { return getBonePos("guang"); }

void MonsterBoss4::updateBonesRotation() { bendBones({{"youshangbi", -60, -60}, {"zuoshangbi", -80, -80}}); }

}  // namespace dusk
