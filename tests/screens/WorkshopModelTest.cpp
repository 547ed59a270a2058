/*
 * Checks the models behind the parts screen and the forge's locks. A parts test stocks the bag,
 * logs in and lets the model build its lists; it then fits, returns, picks or compounds parts and
 * compares the lists with the redraws that a recording delegate has noted. The forge test works on
 * a bare weapon record and needs no login. Cells, picks and slots are counted from 1.
 */
#include <gmock/gmock.h>

#include "player/PlayMgr.h"
#include "screens/forge/ForgeDataParser.h"
#include "screens/parts/PartLayerDataParser.h"
#include "support/GameTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::ElementsAre;
using testing::Pair;

// Notes which cells the parts screen would redraw.
struct Redraws : PartsDelegate {
  // Calls are kept in order, so back() is the latest redraw. The position is one more than the
  // index in the model's list.
  std::vector<std::pair<int, PackId>> bag;
  std::vector<std::pair<COMPONENT_TYPE, ItemId>> slots;
  std::vector<std::pair<int, PackId>> sale;

  void updatePartCellByPos(int position, PackId stack) override { bag.emplace_back(position, stack); }
  void updateAssemblePartCellByPos(COMPONENT_TYPE slot, ItemId part, bool) override {
    slots.emplace_back(slot, part);
  }
  void updateSellPanelPartCellByPos(int entry, PackId stack) override { sale.emplace_back(entry, stack); }
};

class PartsModel : public GameTest {
 protected:
  void loginWith(const std::function<void(Call&)>& stock) {
    // The login has to come first, as both lists are built from the goods it brings.
    loginWithBag(stock);
    parts.setDelegate(&redraws);
    parts.parserWeaponArray();
    parts.parserPartArray();
  }
  static PackRow rowOf(PackId id, ItemId item, int count) { return {.Id = id, .ItemId = item, .Num = count}; }

  // Must stay declared before the model, which is given a pointer to it: members are destroyed in
  // reverse order, so this one outlives the model.
  Redraws redraws;
  PartLayerDataParser parts;
};

TEST_F(PartsModel, ListsWornWeaponsFirstAndTheHigherPartsFirst) {
  PackId weak{}, strong{}, low{}, highSight{}, highBullet{};
  loginWith([&](Call& call) {
    weak = give(call, rifleItem(1));
    strong = give(call, rifleItem(1, 8));
    low = give(call, partItem(1, 1));
    highSight = give(call, partItem(6, 5));
    highBullet = give(call, partItem(1, 5));
  });
  // The lead hero wears a gun that the test did not give, so the weapon list holds more than the
  // two given here.
  const PackId worn = PlayMgr::getInstance().getHeroIdData(kLeadHero)->useWeaponInfo[1];
  EXPECT_THAT(parts.getWeaponArray(), testing::IsSupersetOf({worn, strong, weak}));
  EXPECT_EQ(parts.getWeaponArray().front(), worn);
  // Level 5 goes before level 1, and between the two of level 5 kind 1 goes before kind 6.
  EXPECT_THAT(parts.getPartArray(), ElementsAre(highBullet, highSight, low));
}

// A stack that ran dry keeps its cell, and what comes back fills the first such gap.
TEST_F(PartsModel, AReturnedStackFillsItsOwnCellOrTheFirstGap) {
  PackId bullets{}, sights{};
  loginWith([&](Call& call) {
    bullets = give(call, partItem(1, 2), 1);
    sights = give(call, partItem(6, 1), 2);
  });
  const PackId gun = PlayMgr::getInstance().getHeroIdData(kLeadHero)->useWeaponInfo[1];
  parts.weaponAssemblePart(gun, bullets, {}, false);
  // The stack held a single part, which is now on the gun. Its record stays with a count of 0, and
  // this is what keeps the cell as a gap.
  EXPECT_EQ(PlayMgr::getInstance().getEquipIdData(bullets)->Num, 0);
  EXPECT_THAT(redraws.slots, ElementsAre(Pair(COMPONENT_TYPE::BULLET, partItem(1, 2))));

  // The server gave the part back under a new pack id.
  const PackId back{9000};
  // The new id takes the gap at index 0, which is cell 1, and the gun's bullet slot is redrawn as
  // empty.
  parts.weaponUnassemblePart(gun, rowOf(back, partItem(1, 2), 1));
  EXPECT_THAT(parts.getPartArray(), ElementsAre(back, sights));
  EXPECT_THAT(redraws.bag.back(), Pair(1, back));
  EXPECT_THAT(redraws.slots.back(), Pair(COMPONENT_TYPE::BULLET, ItemId{}));

  parts.compoundChange({rowOf(PackId{9001}, partItem(3, 1), 1)});
  // No gap is left, so the new stack is added at the end as cell 3.
  EXPECT_THAT(parts.getPartArray(), ElementsAre(back, sights, PackId{9001}));
  EXPECT_THAT(redraws.bag.back(), Pair(3, PackId{9001}));
}

TEST_F(PartsModel, TheThirtyFirstPickDisplacesTheFirstAndNoStackIsPickedTwice) {
  std::vector<PackId> stacks;
  loginWith([&](Call& call) {
    // Every part has its own level, so none share a stack and there are 31 stacks for 30 places.
    for (int level = 1; level <= 31; ++level) stacks.push_back(give(call, partItem(level % 6 + 1, level)));
  });
  for (const PackId stack : stacks) parts.setSellPartList(stack);
  EXPECT_EQ(parts.getPartSellList().at(1), stacks.back());
  EXPECT_FALSE(parts.isPicked(stacks.front()));
  const auto place = std::ranges::find(parts.getPartArray(), stacks.front()) - parts.getPartArray().begin();
  // Being displaced returns the first stack to the bag, so its own cell there has to be redrawn.
  EXPECT_THAT(redraws.bag.back(), Pair(static_cast<int>(place) + 1, stacks.front()))
      << "it shows in the bag again";
  // The next place in turn is 2, so accepting this repeat would push out stacks[1].
  parts.setSellPartList(stacks.back());
  EXPECT_EQ(parts.getPartSellList().count(), 30);
  EXPECT_EQ(parts.getPartSellList().at(2), stacks[1]) << "a stack picked already is not picked again";

  parts.removeSellPartList(parts.getPartSellList().at(7));
  // A removed pick leaves a hole and the others keep their places. With place 8 emptied too, 30
  // picks become 28.
  EXPECT_EQ(parts.getPartSellList().at(7), PackId{});
  PlayMgr::getInstance().subPartPackNum(parts.getPartSellList().at(8));
  parts.dropVanishedPicks();
  EXPECT_EQ(parts.getPartSellList().count(), 28);
  EXPECT_THAT(redraws.sale.back(), Pair(8, PackId{}));
}

TEST_F(PartsModel, CompoundingAllCostsWhatTheCascadeMakes) {
  loginWith([&](Call& call) {
    give(call, partItem(1, 1), 10);
    give(call, partItem(1, 2), 1);
  });
  // The sums fit three parts making one of the next level for 9. Ten of level 1 make three for 27;
  // with the one already there that is four of level 2, which make one of level 3 for 9 more. The
  // argument is the highest level to make, so 2 stops after the first step and 1 makes nothing.
  EXPECT_EQ(parts.calCompoundAllPartNeedMoney(3), 27 + 9);
  EXPECT_EQ(parts.calCompoundAllPartNeedMoney(2), 27);
  EXPECT_EQ(parts.calCompoundAllPartNeedMoney(1), 0);
}

// One id in two slots has one lock, and locking it sends both slots.
TEST(ForgeLocks, ALockBelongsToAnIdAndNamesEverySlotThatHoldsIt) {
  GoodsRecord weapon;
  // Id 4 stands in slots 1 and 2, so a single toggle locks both and the next one frees both.
  weapon.Special1 = 4;
  weapon.Special2 = 4;
  weapon.Special3 = 2;
  weapon.Skill1 = 21;
  ForgeDataParser forge;
  forge.resetLocksFor(weapon);
  EXPECT_TRUE(forge.lockedSpecialSlots(weapon).empty());
  forge.toggleSpecial(4);
  forge.toggleSkill(21);
  EXPECT_THAT(forge.lockedSpecialSlots(weapon), ElementsAre(1, 2));
  EXPECT_THAT(forge.lockedSkillSlots(weapon), ElementsAre(1));
  forge.toggleSpecial(4);
  EXPECT_TRUE(forge.lockedSpecialSlots(weapon).empty());
}

}  // namespace
}  // namespace dusk::test
