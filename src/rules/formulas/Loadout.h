#pragma once

#include <functional>
#include <vector>

#include "rules/formulas/OwnedGoods.h"
#include "rules/formulas/OwnedHero.h"
#include "rules/protocol/UserRecord.h"

namespace dusk {

// All that the formulas read of a hero and its player. It points into a pack, so make one when it is needed
// and do not keep it.
struct Loadout {
  int heroId = kLeadHero;
  std::vector<const OwnedGoods*> clothes;  // what is worn, in slot order
  std::vector<const OwnedGoods*> weapons;
  ActiveSuit suit;
  int title = 0;
  int vip = 0;
  double armyHurt = 0;
  double armyLive = 0;

  // The weapon whose stats enter the hero's own values; null for an unarmed hero.
  const OwnedGoods* firstWeapon() const { return weapons.empty() ? nullptr : weapons.front(); }
};

// Answers null for a pack id that it does not hold.
using GoodsFinder = std::function<const OwnedGoods*(PackId)>;

Loadout makeLoadout(const OwnedHero& hero, const UserRecord& user, const GoodsFinder& find);
BodyPieces bodyPieces(const OwnedHero& hero, const GoodsFinder& find);

}  // namespace dusk
