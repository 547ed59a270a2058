#pragma once

#include <optional>
#include <string>

#include "battle/weapon/Attacker.h"
#include "engine/base/Geometry.h"

namespace dusk {

class Node;

// The description of one shot.
struct BulletRecord {
  Attacker owner;                       // whose side a bullet or a rocket is on; a missile may have none
  GunType gunType = GunType::RifleGun;  // picks the image and a monster's firing sound
  std::string bulletRes;                // an image in place of the gun's
  Vec2 position{0, 0};
  float degree = 0;
  std::optional<double> speed;  // px/s; a missile without one is thrown
  double time = 0;              // its life; 0 or less is until it blasts
  double damage = 0;
  double accuracy = 0;
  std::optional<Size> size;  // of its body, where that does not follow from the image
  bool isHero = false;       // the side of a missile and of a blast area
  int many = 1;              // more than 1 is a spread of five
  bool track = false;
  Handle<Node> goalNode;  // the first target of a homing bullet: a unit, or a mark
  bool penetrative = false;
  int bounceTimes = 0;
  int hitBounceTimes = 0;
  int penetrateTimes = 0;
  double twoCritChance = 0;
  std::shared_ptr<const BuffList> hitBuffs;
  std::shared_ptr<const BuffList> deadBuffs;
  bool noParticle = false;  // a rocket without a trail
  bool attackDead = false;
};

}  // namespace dusk
