/*
 * Exercises the backpack's model and its wearing rules on goods that the test puts into the
 * server's account before login. The goods are then parsed into one grid of cells per kind, which
 * the tests read back as ids. Picking goods for sale or wearing them takes them out of the grid,
 * and what they replace returns to it.
 */
#include <gmock/gmock.h>

#include "player/PlayMgr.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "screens/backpack/model/WearRules.h"
#include "support/GameTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::ElementsAre;
constexpr GoodsType kWeapons = GoodsType::WEAPON;
constexpr GoodsType kClothes = GoodsType::EQUIP;

class BagModel : public GameTest {
 protected:
  // Parsing follows the login, so the grids are built from the goods that the callback stocked.
  void loginWith(const std::function<void(Call&)>& stock) {
    loginWithBag(stock);
    bag().parseGoodsInfo();
  }

  static BackpageDataParser& bag() { return BackpageDataParser::getInstance(); }
  static const HeroRecord& hero() { return *PlayMgr::getInstance().getHeroIdData(kLeadHero); }
  // Empty cells are left out but the order is kept, so a test can check the sorting without
  // counting cells.
  static std::vector<PackId> goodsIn(GoodsType kind) {
    std::vector<PackId> cells = bag().grid(kind).openCells();
    std::erase(cells, kEmptySlot);
    return cells;
  }
};

TEST_F(BagModel, OrdersByPowerThenByTheNewerAndLocksTheRest) {
  PackId older{}, strong{}, newer{};
  loginWith([&](Call& call) {
    older = give(call, rifleItem(1));
    strong = give(call, rifleItem(1, 8));
    newer = give(call, rifleItem(1));
  });
  EXPECT_THAT(goodsIn(kWeapons), ElementsAre(strong, newer, older));
  // Cell 15 is open but empty and cell 16 is locked: the boundary lies between them.
  EXPECT_EQ(bag().grid(kWeapons).at(15), kEmptySlot);
  EXPECT_EQ(bag().grid(kWeapons).at(16), kLockedSlot);
}

TEST_F(BagModel, PicksTheWeakestCommonGoodsAndThenReplacesTheFirstPick) {
  PackId purple{}, blue{};
  loginWith([&](Call& call) {
    purple = give(call, rifleItem(4));
    give(call, rifleItem(1, 20), 10);
    blue = give(call, rifleItem(3, 40));
  });
  bag().setDefaultSellGoods(kWeapons);
  ASSERT_THAT(goodsIn(kWeapons), ElementsAre(blue, purple));

  // Both ids are read before the picks change, since the swap overwrites place 1 and the removal
  // empties place 5.
  const PackId first = bag().getSellListByType(kWeapons).at(1);
  const PackId fifth = bag().getSellListByType(kWeapons).at(5);
  bag().setSellGoods(kWeapons, purple);
  bag().removeSellGoods(kWeapons, 5);
  bag().removeSellGoods(kWeapons, 5);
  EXPECT_EQ(bag().getSellListByType(kWeapons).at(1), purple);
  // Ten picks, less one removed, make nine: the swap keeps the count, and removing place 5 again
  // does nothing.
  EXPECT_EQ(bag().getSellListByType(kWeapons).count(), 9);
  EXPECT_THAT(goodsIn(kWeapons), ElementsAre(blue, fifth, first));
}

TEST_F(BagModel, AWeaponTakesAFreeSlotThenAnExpiredOneThenThatOfItsKind) {
  PackId expired{};
  std::vector<PackId> guns;
  loginWith([&](Call& call) {
    call.player().hero(kLeadHero).WeaponSlots = {1, 2, 4};
    expired = expireIn(call, giveWorn(call, rifleItem(2), 4), 0);
    using enum GUN_TYPE;
    for (const GUN_TYPE kind : {SNIPER, SHOTGUN, SHOTGUN, ROCKET})
      guns.push_back(give(call, gunItem(kind, 2)));
  });
  std::vector<int> slots;
  // Each gun is put on before the next slot is chosen, because the choice depends on what is worn
  // by then. The rocket finds no free slot, no expired gun and none of its kind, and gets slot 1.
  for (const PackId gun : guns) {
    slots.push_back(WearRules::chooseWeaponSlot(hero(), gun));
    bag().equipWeapon(kLeadHero, slots.back(), gun);
  }
  EXPECT_THAT(slots, ElementsAre(2, 4, 4, 1));
  EXPECT_EQ(PlayMgr::getInstance().getEquipIdData(guns[2])->Position, 104);
  EXPECT_EQ(hero().outOfDateWeapon[4], kEmptySlot);
  // Back in the bag are the expired rifle, the first shotgun and the gun that the rocket pushed
  // out of slot 1.
  EXPECT_THAT(goodsIn(kWeapons), testing::AllOf(testing::SizeIs(3), testing::Contains(expired)));
}

TEST_F(BagModel, OneKeyWearSkipsWhatCannotBeWornAndCanBeUndone) {
  PackId helmet{}, oldHelmet{}, costume{}, oldCostume{};
  loginWith([&](Call& call) {
    oldHelmet = giveWorn(call, helmetItem(1));
    // Neither helmet made with 6 may be chosen, though the number is the highest: this one cannot
    // be worn and the next has expired.
    give(call, helmetItem(6, 8));
    expireIn(call, give(call, helmetItem(6)), 0);
    helmet = give(call, helmetItem(4));
    give(call, helmetItem(2));
    oldCostume = expireIn(call, giveWorn(call, kCostumeItem), 0);
    costume = give(call, kCostumeItem);
  });
  const std::vector<PackId> before = goodsIn(kClothes);
  const int power = hero().MilPower;

  const auto changes = bag().onekeyEquipFashionCloty(kLeadHero);
  EXPECT_THAT(changes,
              ElementsAre(testing::FieldsAre(helmet, oldHelmet), testing::FieldsAre(costume, oldCostume)));
  EXPECT_THAT(goodsIn(kClothes), testing::IsSupersetOf({oldHelmet, oldCostume}));
  EXPECT_EQ(hero().outOfDateCloth[EQUIP_TYPE::CLOTH], kEmptySlot);
  EXPECT_GT(hero().MilPower, power);
  // With the best goods already on, a second call must report no change.
  EXPECT_THAT(bag().onekeyEquipFashionCloty(kLeadHero), testing::IsEmpty());

  bag().undoChanges(kLeadHero, changes);
  EXPECT_EQ(goodsIn(kClothes), before);
  EXPECT_EQ(hero().MilPower, power);
  EXPECT_EQ(hero().fashionCloth[EQUIP_TYPE::CLOTH], kEmptySlot);
  // Undoing returns the expired costume to the expired place, not to the worn one.
  EXPECT_EQ(hero().outOfDateCloth[EQUIP_TYPE::CLOTH], oldCostume);
}

}  // namespace
}  // namespace dusk::test
