/*
 * Gathers what a hero wears by resolving the pack ids in its slots through the caller's finder.
 * The results hold the finder's pointers and copy no goods.
 */
#include "rules/formulas/Loadout.h"

namespace dusk {
namespace {

template <class Slot>
std::vector<const OwnedGoods*> goodsIn(const Slots<Slot>& slots, const GoodsFinder& find) {
  std::vector<const OwnedGoods*> worn;
  for (const PackId id : slots) {
    // Empty and locked slots are skipped without asking the finder, and unknown ids are dropped,
    // so a position in the list is not a slot number.
    if (const OwnedGoods* goods = holdsGoods(id) ? find(id) : nullptr) worn.push_back(goods);
  }
  return worn;
}

}  // namespace

Loadout makeLoadout(const OwnedHero& hero, const UserRecord& user, const GoodsFinder& find) {
  return {.heroId = hero.Id,
          .clothes = goodsIn(hero.fashionCloth, find),
          .weapons = goodsIn(hero.useWeaponInfo, find),
          .suit = hero.SuitList,
          .title = user.Title,
          .vip = user.Vip,
          .armyHurt = user.ArmyHurt.value_or(0),
          .armyLive = user.ArmyLive.value_or(0)};
}

BodyPieces bodyPieces(const OwnedHero& hero, const GoodsFinder& find) {
  BodyPieces pieces{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Here the position is kept: a slot without goods leaves null at its index.
    if (const PackId id = hero.fashionCloth[kBodySlots[i]]; holdsGoods(id)) pieces[i] = find(id);
  }
  return pieces;
}

}  // namespace dusk
