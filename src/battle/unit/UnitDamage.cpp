// The road of a hit: the roll, reflection and absorption, the loss, and what a kill earns.

#include "battle/ai/MonsterAI.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/unit/BattleCal.h"
#include "battle/unit/BloodBar.h"
#include "battle/unit/CalAttr.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/GameTools.h"
#include "battle/world/UIGameEffect.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

// A hit ends in one of several outcomes chosen by hurtBase: instant death, a miss, reflection,
// healing or a loss. A loss goes on to suffer, which takes the hit points first and then settles
// stealth, hatred, life steal, death, buffs, score and reward, in that order. The attacker is
// looked up through the hitter's owner and may be null, so the helpers that act on it accept null.
constexpr Seconds kFlinchTime = 0.1;
// Reflection takes at most this share of the attacker's hit points, and leaves it at least as much.
constexpr double kReflectionLimit = 0.2;

// With 1000 maximum hit points the limit is 200: an attacker at 200 or fewer loses nothing, and
// one at 201 is charged 200 at most. The amount charged is therefore below what it has.
void reflectOnto(MonsterBase* attacker, double amount) {
  if (!attacker) return;
  const double limit = attacker->attr.getMaxHp() * kReflectionLimit;
  if (attacker->attr.getHp() > limit)
    attacker->attr.subHp(std::min(amount, std::floor(limit)), Num_Type::reboun);
}

void giveBuffs(MonsterBase* unit, const std::shared_ptr<const BuffList>& buffs) {
  if (!unit || !unit->alive || !buffs) return;
  for (const BuffRecord& record : *buffs) unit->buffManager->addBuff(record);
}

// The share is a percentage, rounded down: 90 damage at a share of 15 gives 13 hit points.
void stealLife(MonsterBase* attacker, double damage) {
  if (!attacker || !attacker->alive) return;
  if (const double share = attacker->buff(Buff_Type::LifeSteal); share != 0)
    attacker->attr.addHp(std::floor(damage * share / 100));
}

}  // namespace

void MonsterBase::hurtBase(AttackNode& hitter, bool isHead) {
  if (!alive) return;
  // Such a hit skips the roll and needs no owner, so this test must come before the owner check.
  // It also bypasses suffer, and with it the hatred, buffs and reward.
  if (hitter.attackDead) {
    attr.setNowHp(0);
    updateBlood();
    return dead(&hitter);
  }
  if (!hitter.owner) return;

  const auto [amount, isCrit] = BattleCal::calDamage(hitter, *this, isHead);
  if (amount <= 0) {
    UIGameEffect::createEffectNum(0, inFront(0, UIGameEffect::kNumberRise), Num_Type::miss);
  } else if (const auto reflected = CalAttr::calRebounDamage(*this, amount)) {
    reflectOnto(hitter.owner.unit(), *reflected);
  } else if (buff(Buff_Type::Absorb) != 0) {
    attr.addHp(amount);
  } else {
    suffer(hitter, amount, isCrit, isHead);
  }
}

void MonsterBase::suffer(AttackNode& hitter, double amount, bool isCrit, bool isHead) {
  const int hpLeft = attr.subHp(amount, isCrit ? Num_Type::crit : Num_Type::normal);
  appear();
  hurt();
  if (aiModel && isMonsterSide()) {
    if (data->Type == Monster_Type::Normal && !attacking) flinch();
    if (hitter.owner.mId != 0) ai->addHatred(hitter.owner.mId, amount);
  }
  MonsterBase* attacker = hitter.owner.unit();
  stealLife(attacker, amount);

  // The second test keeps a unit that is already dead from being counted and rewarded again.
  const bool killed = hpLeft <= 0 && alive;
  if (killed) {
    // Death comes before the buffs: a kill pays deadBuffs to the attacker, while hitBuffs go to a
    // victim that survived.
    dead(&hitter);
    giveBuffs(attacker, hitter.deadBuffs);
  } else {
    giveBuffs(this, hitter.hitBuffs);
  }
  if (attacker && attacker->isPlayer()) attacker->scoreHit(killed);
  if (killed) rewardKill(hitter, isHead);
}

void MonsterBase::flinch() {
  // The wind-up of a big attack shares the track, and the very hit that set it off must not end it.
  const std::string_view hurt = animationOf(Monster_States::Hurt);
  const std::string_view playing = skeletonNode->currentAnimation(kHurtTrack);
  if (!playing.empty() && playing != hurt) return;
  playOnce(hurt, kHurtTrack);
  stopTime = kFlinchTime;
  setXSpeed(0);
}

void MonsterBase::rewardKill(const AttackNode& hitter, bool isHead) {
  GameTools& tools = GameTools::getInstance();
  // The head count is for heroes only, but experience goes to any owner outside the monsters'
  // side.
  if (isHead && hitter.owner.identity == Monster_Identity::Hero) tools.updateHeadDieNum();
  if (!hitter.owner.isMonsterSide()) tools.setGameGetExp(*data, *hitter.owner.data);
}

void MonsterBase::updateBlood() {
  if (bloodBar) bloodBar->showPercent(attr.getHpPercent());
  BattleHud* hud = GameTools::getInstance().getUIBattle();
  if (!hud) return;
  if (isPlayer()) {
    hud->updateHpLabel(attr.getHp(), attr.getMaxHp());
  } else if (identity == Monster_Identity::Friend) {
    hud->updateFriendHpLabel(data->Id, attr.getHp(), attr.getMaxHp());
  } else if (monsterType != Monster_Type::Normal) {
    hud->showMonsterInfo(*this);
  }
}

void MonsterBase::recoveryHp() { attr.addHp(attr.recoveryHp); }

}  // namespace dusk
