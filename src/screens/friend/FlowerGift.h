#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "rules/protocol/commands/Friends.h"

namespace dusk::FlowerGift {

// What a gift hands back to the screen that offered it, once the server has answered.
struct Given {
  GiveFlowers::Reply reply;
  bool wasFree = false;
};
using OnGiven = std::function<void(const Given&)>;

// Gives flowers to a player: while free flowers are left, one at once; else the player chooses how many to
// buy at kFlowerSilver each. The new silver is the server's; `onGiven` runs only while `screen` is there.
void give(const Node& screen, int receiver, int freeLeft, OnGiven onGiven);

// The petals that burst from a row over which flowers were given.
void playEffect(Node& row, float scaleX);

}  // namespace dusk::FlowerGift
