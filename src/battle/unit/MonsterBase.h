#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "battle/unit/MonsterAttr.h"
#include "battle/unit/MonsterEquip.h"
#include "battle/unit/UnitConfig.h"
#include "battle/unit/UnitState.h"
#include "battle/world/FloorObject.h"
#include "engine/physics/PhysicsNode.h"

namespace dusk {

class AttackNode;
class BloodBar;
class MonsterAI;
class MonsterBuff;
class MonsterSkill;
class Prop;
class SkeletonNode;
struct SkeletonData;

// The skeleton's tracks.
inline constexpr int kBodyTrack = 0;
inline constexpr int kAttackTrack = 1;
inline constexpr int kHurtTrack = 2;
inline constexpr int kLoopTrack = 3;

// Hits are told apart by the friction of the fixture that was struck: a head has none.
inline constexpr float kBodyFriction = 0.5f;
// How long a corpse stays.
inline constexpr Seconds kCorpseTime = 1.5;

// The root of every battle unit: a node that stands at the centre of its body's box, with a skeleton, an AI,
// buffs, skills, guns and attributes. Make one with `makeUnit`; the constructor only sets fields, and
// `initSelf` builds what the class needs. The implementation is split by topic over the Unit*.cpp files.
class MonsterBase : public PhysicsNode, public UnitState, public Grounded {
 public:
  // Builds AI, buffs and skills, then runs `initSelf` and `extraInit`.
  void initAttr();

  bool isAlive() const { return alive; }
  bool isHiding() const { return hiding; }
  // Alive and not hiding.
  bool isTargetable() const { return alive && !hiding; }
  // The player's hero or vehicle.
  bool isPlayer() const { return identity == Monster_Identity::Hero; }
  bool isMonsterSide() const { return identity == Monster_Identity::Monster; }
  // The present value of one of its buffs; 0 when it has none.
  double buff(Buff_Type kind) const;

  // --- Clocks
  // Starts the update timer and an AI unit's think timer. Like `stopUpdate` it stops the node's other
  // actions.
  virtual void schedulerUpdate();
  void stopUpdate();
  virtual void update() = 0;
  virtual void think();
  void aiUpdate();

  // --- Animation
  void setState(Monster_States newState);
  // Does nothing if that animation was the last one set.
  void setAnimation(std::string_view name, bool loop, int track = kBodyTrack);
  // Plays an animation once from its start.
  void playOnce(std::string_view name, int track = kAttackTrack);
  // Empty for a state without one.
  std::string_view animationOf(Monster_States which) const;

  // --- Place
  void setPositionWithBody(Vec2 point);
  float getMinY() const override { return position().y - config.bodyH / 2; }
  float getLeftX() const { return position().x - config.bodyW / 2; }
  float getRightX() const { return position().x + config.bodyW / 2; }
  const FloorObject* getStandObj() const override { return standObj; }
  // The point so far ahead of the unit and so far above it.
  Vec2 inFront(float forward, float up = 0) const;
  // Blinks to the side of its target.
  void flash();

  // --- Walking
  virtual void setDirection(int direction);
  void setMovingDir(int direction) { movingDir = direction; }
  // Faces that way and will walk that way.
  void turnTo(int direction);
  // The same, and starts walking.
  void walkTo(int direction);
  virtual void setMoving(bool on);
  // Speeds are set in px/s and read in m/s.
  void setXSpeed(double speed);
  void setYSpeed(double speed);
  void setXYSpeed(double x, double y);
  virtual void resetXSpeed() { setXSpeed(0); }
  virtual void resetYSpeed() { setYSpeed(0); }
  void resetXYSpeed() { setXYSpeed(0, 0); }
  float getXSpeed() const { return body.velocity().x; }
  float getYSpeed() const { return body.velocity().y; }

  // --- Jumping and squatting
  virtual void jump();
  // Landing; there is no floor on a lift.
  virtual void jumpGround(const FloorObject* floor = nullptr);
  void isFloorInFront(const FloorObject& floor);
  void setFloorInFrontNil() { frontObj = nullptr; }
  void setSquatState(bool squat);
  bool getSquatSate() const { return squating; }
  void switchSquatState();
  // The head sensor has met or left a floor.
  void prepareSquat(const FloorObject& floor);
  void prepareStand(const FloorObject& floor);

  // --- Aiming and firing
  virtual void setAttacking(bool on) { attacking = on; }
  bool getAttacking() const { return attacking; }
  virtual void attack() {}
  virtual void setAttackDeg(float degrees);
  // Straight ahead.
  void aimLevel() { setAttackDeg(dir == 1 ? 0.f : 180.f); }
  float calAttackDegByGun() const;
  virtual Vec2 getGunHeadPos() const;
  // Where a bone of its skeleton is on the map.
  virtual Vec2 getBonePos(std::string_view bone) const;
  // The unit that its AI pursues, or null; the angle and the distance are 0 without a target.
  MonsterBase* target() const;
  float targetDeg() const;
  float targetDis() const;
  virtual double getTotalShootDelay(double delay = 0) const;
  double getTotalAttackDamage(std::optional<double> base = {});
  // Its gun's, for a unit that has one.
  double weaponDamage() const;
  double weaponAccuracy() const;

  // --- Guns
  virtual void switchWeapon(std::optional<int> number = {});
  virtual void setWeapon();
  // Starts a reload if the clip is empty, and answers whether it did.
  bool checkIfBulletEmpty();
  // Shows the player's clip and reserve in the HUD.
  void updateBulletLabel() const;

  // --- Skills; slots count from 1
  bool useSkill(BattleSkill& skill);
  bool useSkillById(int slot);
  double getSkillCDTimeById(int slot) const;
  double getSkillMaxCDTimeById(int slot) const;
  // Ends its stealth.
  void appear();

  // --- Damage and death
  virtual void hurtBase(AttackNode& hitter, bool isHead = false);
  virtual void updateBlood();
  void recoveryHp();
  virtual void dead(const AttackNode* hitter = nullptr);
  virtual void removeSelf_();
  // The parent of its hit boxes and the clock of its wind-ups, all of which end when it dies.
  Node& attacks() { return *m_attacks; }

  // --- Things that it touches
  void eatProp(Prop& prop);
  void eatEffect(Constant::PropEffect effect, int amount);
  // `board` is null for a defence gate.
  virtual void collideWithBoard(Node* board);

  // --- Hooks, for the classes that need them
  // The enemy to go for.
  virtual MonsterBase* lockMonster() { return nullptr; }
  // What to walk to in the AI's lookFor state.
  virtual Node* getLookForThing() { return nullptr; }
  // Where its aim is measured from.
  virtual Vec2 getGunPos() const { return position(); }
  virtual void updateBonesRotation() {}
  // After each shot of one of its guns.
  virtual void runAttackAction() {}
  // What a loss of hit points really costs it; less than nothing heals it.
  virtual double lossFrom(double amount) const { return amount; }
  // After it lost hit points: to a hit, and to anything.
  virtual void hurt() {}
  virtual void subHpExtra(double /*amount*/) {}
  virtual void deadExtra() {}
  // A hit of the player's unit has landed.
  virtual void scoreHit(bool /*killed*/) {}
  virtual void autoReviseDeg() {}
  // A vehicle's ground sensor has met (1) or left (-1) a floor.
  virtual void updateGroundNum(int /*delta*/, const FloorObject* /*floor*/) {}
  // How the AI steers a flyer.
  virtual void setMoveDegree(float /*degrees*/) {}
  virtual void setAttackMoveDeg() {}

  const UnitDataRef data;
  UnitConfig config;
  MonsterAttr attr;
  MonsterEquip equipManager;
  GunBase* curWeapon = nullptr;
  // Children of the unit.
  MonsterAI* ai = nullptr;
  MonsterBuff* buffManager = nullptr;
  MonsterSkill* skillManager = nullptr;
  SkeletonNode* skeletonNode = nullptr;
  BloodBar* bloodBar = nullptr;  // null for most monsters
  Fixture bodyFixture;
  Fixture headFixture;
  Fixture headSensor;

 protected:
  // Without a row the unit has the defaults.
  MonsterBase(UnitDataRef record, const UnitConfig* row);

  virtual void initSelf() = 0;
  virtual void extraInit() {}
  virtual void setAnimationMix() {}

  // The two timers of `schedulerUpdate`, also in the base defence.
  void startClocks();

  // The steps of `initSelf`. Fixtures take `categoryBits` and `maskBits`.
  void createPhysicsBody(std::optional<Vec2> place = {});
  void createPhysicsShape();
  void addHeadShap();
  // Replaces any earlier skeleton.
  void createSkeletonWithData(std::shared_ptr<const SkeletonData> skeleton);
  void createBloodPro();

  // Bends arms, body and head to the aim; `sign` is -1 for the monsters' rigs.
  void bendBonesToAim(float sign);
  // For a rig of its own: by how many degrees each bone turns for an aim straight up, and straight down.
  struct AimBone {
    std::string_view name;
    float up, down;
  };
  void bendBones(std::initializer_list<AimBone> bones, float sign = 1);
  // The aim as a share of a right angle above (1) or below (-1) the level, whichever way the unit faces.
  float aimElevation() const;
  // The state that fits a unit on the ground.
  Monster_States groundState() const;
  // The player's unit turns its aim to the nearest enemy, except in the base defence.
  void reviseAimAtRest();
  void countDownStopTime(double elapsed);
  // What every death begins with: no buffs, hit boxes, timers or bar, and the death animation.
  void beginDeath();
  // An end without a corpse: it bursts, and is gone a moment later.
  void burst();
  void removeSoon();
  void dropLoot() const;
  // Ends a running reload at once, with a full clip.
  void finishReload();

 private:
  void dullUpdate();
  void addHeadSensor();
  void countLowCeiling(const FloorObject& floor, int change);
  void suffer(AttackNode& hitter, double amount, bool isCrit, bool isHead);
  void flinch();
  void rewardKill(const AttackNode& hitter, bool isHead);
  void knockBack(const AttackNode& hitter);
  void leaveCorpse();

  Node* m_attacks = nullptr;
  Node* m_reloadClock = nullptr;
  GunBase* m_reloading = nullptr;
  int m_lowCeilings = 0;  // that its head sensor touches
  double m_preFlashTime = 0;
  bool m_reachedGate = false;
};

template <class Unit>
Owned<Unit> makeUnit(UnitDataRef record) {
  Owned<Unit> unit = make<Unit>(std::move(record));
  unit->initAttr();
  return unit;
}

}  // namespace dusk
