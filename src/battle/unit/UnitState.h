#pragma once

#include <optional>
#include <string>

#include "core/config/BattleConstants.h"

namespace dusk {

struct FloorObject;

// What a unit is and what it is doing. Its class, its AI, its buffs and its attack patterns all read and set
// these. Times are in seconds; directions are 1 for right and -1 for left.
struct UnitState {
  // --- What it is
  int mId = 0;  // its key in the registry of its side
  Monster_Identity identity = Monster_Identity::Monster;
  Monster_Type monsterType = Monster_Type::Normal;
  MonsterMoveType moveType = MonsterMoveType::Walk;
  bool hero = false;     // of the hero class, on whichever side
  bool isCard = false;   // a vehicle of the player's
  bool aiModel = false;  // driven by its AI
  bool noHead = false;
  bool noGravity = false;
  bool notJumpShoot = false;  // starts no attack in the air
  int categoryBits = 0;
  int maskBits = 0;
  double damage = 0;
  double accuracy = 0;

  // --- What it is doing
  bool alive = true;
  bool stop = false;  // holds its update, AI and skill ticks
  bool attacking = false;
  bool moving = false;
  bool jumping = false;
  bool squating = false;
  bool reloadBullet = false;
  bool hiding = false;
  bool isHided = false;   // its first blow after stealth is still to come
  bool jFlag = false;     // the AI has ended a jump's forward motion
  int dir = 1;            // facing
  float figureScale = 1;  // of the drawing, and of the body that it fills
  int movingDir = 1;
  float attackDeg = 0;                    // the aim, counter-clockwise from the right
  float rotateDeg = 0;                    // a vehicle's tilt, clockwise
  double shootTime = 0;                   // until its next shot
  double stopTime = 0;                    // until it may walk or jump again
  const FloorObject* standObj = nullptr;  // the floor that it last landed on
  const FloorObject* frontObj = nullptr;  // a floor whose side it touches

  // --- What it shows
  std::optional<Monster_States> state;
  AnimationSet animations;
  std::string animation;  // the last that a state played
};

}  // namespace dusk
