/*
 * Sends workshop commands to the server and checks the reply and the stored character against each
 * other. The fixtures stock the bag through server-side edits, so a test starts from known
 * amounts, and `send` expects success where `refusal` yields the error code. Each refusal is set
 * up so that the condition under test is what stands in the way. Amounts add up over a test,
 * because later steps build on what earlier commands left in the bag.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/protocol/commands/Backpack.h"
#include "rules/protocol/commands/Forge.h"
#include "rules/protocol/commands/Parts.h"
#include "support/ServerTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using enum ErrorCode;
using server::Call;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

// The refusal tests need this id to be absent from the bag, so a test must not add goods until ids
// reach it.
constexpr PackId kForeign{9999};

class WorkshopCommands : public ServerTest {
 protected:
  // The bag is emptied first, since the stones given afterwards must survive. The worn gun is
  // looked up after the emptying and dereferenced at once, so the lead hero must still wear
  // something at 101 by then.
  WorkshopCommands() {
    edit([this](Call& call) {
      emptyBag(call);
      call.player().raiseTo(kLeadHero, 20);
      call.player().user().Coin = 100'000;
      wornGun = call.player().wornAt(kLeadHero, 101)->Id;
      give(call, item::kUpgradeStone, 200);
      give(call, item::kRebuildStone, 200);
    });
  }

  // Hands out a copy, so a value read before a command stays as it was and can be compared with a
  // second call. An id that is not in the bag fails in `at`.
  server::Goods goods(PackId id) { return character().Pack.at(id); }

  PackId wornGun{};
};

TEST_F(WorkshopCommands, AnUpgradeRaisesOneLevelAtTheTablesCost) {
  const int level = goods(wornGun).Level;
  const Balances reply = send(UpgradeGoods{wornGun});
  EXPECT_EQ(goods(wornGun).Level, level + 1);
  EXPECT_EQ(reply.Coin, character().User.Coin);
  // Only a drop is checked, not the exact price, so new table values do not break the test.
  EXPECT_LT(reply.Coin, 100'000);
  EXPECT_LT(held(item::kUpgradeStone), 200);
}

TEST_F(WorkshopCommands, AnUpgradeRepeatsTheScreensChecks) {
  const PackId helmet = add(helmetItem(1, 20));
  const PackId capped = add(rifleItem(1, 4));
  const PackId vehicle = add(kVehicleItem);
  const PackId expired = add(rifleItem(2));
  edit([&](Call& call) {
    expireIn(call, expired, 0);
    auto& gun = call.player().goods(capped);
    // The limit counts from the level the gun started at, not from zero, so the sum is the level
    // at which a further upgrade is refused.
    gun.Level = gun.StartLevel + call.tables.Equip.at(rifleItem(1, 4)).LimitLv;
  });
  EXPECT_EQ(refusal(UpgradeGoods{kForeign}), BadParameters);
  EXPECT_EQ(refusal(UpgradeGoods{vehicle}), BadParameters);
  EXPECT_EQ(refusal(UpgradeGoods{expired}), BadParameters);
  EXPECT_EQ(refusal(UpgradeGoods{helmet}), EquipUpgradeAboveHero);
  EXPECT_EQ(refusal(UpgradeGoods{capped}), WeaponAtMaxLevel);

  // Silver and stones are taken away one at a time. With both gone, the test could not tell which
  // shortage the server reports.
  edit([](Call& call) { call.player().user().Coin = 0; });
  EXPECT_EQ(refusal(UpgradeGoods{wornGun}), SilverShort);
  edit([](Call& call) {
    call.player().user().Coin = 100'000;
    // Spends the fixture's whole 200, which is still there because no upgrade in this test has
    // gone through.
    call.player().spend(item::kUpgradeStone, 200);
  });
  EXPECT_EQ(refusal(UpgradeGoods{wornGun}), UpgradeStonesShort);
  // The refusal for stones must leave the silver alone, so a half-paid upgrade would show here.
  EXPECT_EQ(character().User.Coin, 100'000);
}

TEST_F(WorkshopCommands, ARebuildKeepsTheIdAndTheLockedRowsAndNeverRollsATwin) {
  const PackId gun = add(rifleItem(6, 8));
  // Adds to the fixture's 200, which makes 400. Twenty rebuilds must fit into that, so the test
  // holds only while one rebuild costs at most 20 stones.
  add(item::kRebuildStone, 200);
  int stones = 0;
  edit([&](Call& call) { stones = call.tables.ItemCast.at(8).Num; });
  const int lockedSkill = goods(gun).Skill1;
  const int lockedSpecial = goods(gun).Special2;
  // The rolls are random, so one round could keep a row or avoid a twin by luck. Twenty rounds
  // make that unlikely.
  for (int round = 0; round < 20; ++round) {
    // The first list locks special rows and the second locks skill rows, both counted from 1: here
    // Special2 and Skill1.
    const auto reply = send(RebuildWeapon{gun, {2}, {1}});
    ASSERT_THAT(reply.NewItem, Optional(Field(&PackRow::Id, gun)));
    const server::Goods rebuilt = goods(gun);
    EXPECT_EQ(rebuilt.Special2, lockedSpecial);
    EXPECT_EQ(rebuilt.Skill1, lockedSkill);
    // A set drops duplicates, so a size of 3 means that no two specials are equal, the locked one
    // included.
    EXPECT_EQ(std::set({rebuilt.Special1, rebuilt.Special2, rebuilt.Special3}).size(), 3u);
    EXPECT_EQ(std::set({rebuilt.Skill1, rebuilt.Skill2}).size(), 2u);
    EXPECT_EQ(*reply.NewItem->Special1, rebuilt.Special1);
  }
  EXPECT_EQ(held(item::kRebuildStone), 400 - 20 * stones);
}

// The locks fail in turn because row 2 is named twice, because the plain rifle has no special row
// 2, and because there is no skill row 4. The helmet fails without any lock, as it is not a
// weapon.
TEST_F(WorkshopCommands, ARebuildRefusesLocksThatNameNothingOrTwice) {
  const PackId plain = add(rifleItem(3));
  const PackId gun = add(rifleItem(6, 8));
  EXPECT_EQ(refusal(RebuildWeapon{gun, {2, 2}, {}}), BadParameters);
  EXPECT_EQ(refusal(RebuildWeapon{plain, {2}, {}}), BadParameters);
  EXPECT_EQ(refusal(RebuildWeapon{gun, {}, {4}}), BadParameters);
  EXPECT_EQ(refusal(RebuildWeapon{add(helmetItem(3)), {}, {}}), BadParameters);
  // One level above the hero, whom the fixture raised to 20. The request carries no locks, so only
  // the level can refuse it.
  edit([&](Call& call) { call.player().goods(gun).Level = 21; });
  EXPECT_EQ(refusal(RebuildWeapon{gun, {}, {}}), RebuildAboveHero);
}

// Adds a gun of level 8 with two stacks for its bullet slot: four parts of level 2 and two of
// level 4. The base constructor has emptied the bag before these go in.
class PartCommands : public WorkshopCommands {
 protected:
  PartCommands() {
    gun = add(rifleItem(3, 8));
    bullets = add(partItem(1, 2), 4);
    betterBullets = add(partItem(1, 4), 2);
  }

  // The map is ordered by slot, which lets tests list the expected parts in a fixed order.
  std::map<COMPONENT_TYPE, ItemId> partsOf(PackId weapon) { return goods(weapon).Parts; }

  PackId gun{}, bullets{}, betterBullets{};
};

// The level 2 stack goes from 4 to 3 on the first fit, stays at 3 on the repeat and is back at 4
// after the swap. The level 4 stack goes from 2 to 1 and returns to 2 on removal.
TEST_F(PartCommands, AFitReturnsWhatTheSlotHeldAndARemovalGivesItBack) {
  using enum FitAction;
  EXPECT_THAT(send(FitPart{Fit, gun, raw(bullets)}).Gets, testing::IsEmpty());
  EXPECT_EQ(goods(bullets).Num, 3);
  // The same part again changes nothing, and the reply names the stack as it is.
  EXPECT_THAT(send(FitPart{Fit, gun, raw(bullets)}).Gets, ElementsAre(Field(&PackRow::Num, Optional(3))));
  EXPECT_EQ(goods(bullets).Num, 3);

  const auto swapped = send(FitPart{Fit, gun, raw(betterBullets)}).Gets;
  EXPECT_THAT(swapped, ElementsAre(Field(&PackRow::Id, bullets)));
  EXPECT_EQ(goods(bullets).Num, 4);
  EXPECT_EQ(partsOf(gun).at(COMPONENT_TYPE::BULLET), partItem(1, 4));

  // A fit names a stack in the bag, but a removal names the item, since a fitted part is no longer
  // in a stack of its own.
  EXPECT_THAT(send(FitPart{Remove, gun, raw(partItem(1, 4))}).Gets,
              ElementsAre(Field(&PackRow::Id, betterBullets)));
  EXPECT_TRUE(partsOf(gun).empty());
  EXPECT_EQ(goods(betterBullets).Num, 2);
}

TEST_F(PartCommands, FitsRefuseForeignHighAndAbsentParts) {
  using enum FitAction;
  // Level 9 against a gun of level 8, the nearest level that is refused.
  const PackId high = add(partItem(2, 9));
  const PackId sold = add(partItem(3, 1));
  // Takes the only piece, so the id was once valid but has nothing left to fit.
  edit([&](Call& call) { call.player().take(sold, 1); });
  EXPECT_EQ(refusal(FitPart{Fit, gun, raw(high)}), PartAboveWeapon);
  EXPECT_EQ(refusal(FitPart{Fit, gun, raw(kForeign)}), BadParameters);
  EXPECT_EQ(refusal(FitPart{Fit, gun, raw(sold)}), BadParameters);
  EXPECT_EQ(refusal(FitPart{Fit, bullets, raw(bullets)}), BadParameters);
  // Nothing has been fitted in this test, so there is no such part to remove.
  EXPECT_EQ(refusal(FitPart{Remove, gun, raw(partItem(1, 2))}), BadParameters);
  EXPECT_EQ(refusal(FitPart{Remove, gun, raw(gunItem(GUN_TYPE::RIFLE, 1))}), BadParameters);
}

TEST_F(PartCommands, FitAllTakesTheBestThatTheWeaponAllowsAndRemoveAllEmptiesIt) {
  using enum FitAction;
  const PackId sights = add(partItem(6, 8));
  // One level above the gun. Fitting all must pass it over for the sight of level 8 instead of
  // failing.
  add(partItem(6, 9));
  // Fills the slot with the weaker part first, so that fitting all has to swap it out and return
  // it.
  send(FitPart{Fit, gun, raw(bullets)});
  const auto fitted = send(FitAllParts{Fit, gun});
  EXPECT_THAT(fitted.ListId, ElementsAre(betterBullets, sights));
  EXPECT_THAT(fitted.Gets, ElementsAre(Field(&PackRow::Id, bullets)));
  EXPECT_THAT(partsOf(gun), ElementsAre(testing::Pair(COMPONENT_TYPE::BULLET, partItem(1, 4)),
                                        testing::Pair(COMPONENT_TYPE::GUNSIGHT, partItem(6, 8))));

  // The best parts are already in place, so a second run fits nothing.
  EXPECT_THAT(send(FitAllParts{Fit, gun}).ListId, testing::IsEmpty());
  EXPECT_EQ(send(FitAllParts{Remove, gun}).Gets.size(), 2u);
  EXPECT_TRUE(partsOf(gun).empty());
  EXPECT_EQ(refusal(FitAllParts{Fit, kForeign}), BadParameters);
}

TEST_F(PartCommands, ACompoundTakesThreeForOneAndItsSilver) {
  // Three of the four parts of level 2 become one of level 3, which leaves one behind.
  const auto reply = send(CompoundParts{CompoundAction::OneKind, raw(partItem(1, 2))});
  EXPECT_EQ(goods(bullets).Num, 1);
  EXPECT_EQ(held(partItem(1, 3)), 1);
  EXPECT_EQ(reply.Coin, character().User.Coin);
  EXPECT_LT(reply.Coin, 100'000);
  EXPECT_EQ(reply.ItemList.size(), 2u);

  using enum CompoundAction;
  // The single part left over is too few, whereas a kind that the bag does not hold at all is a
  // bad request.
  EXPECT_EQ(refusal(CompoundParts{OneKind, raw(partItem(1, 2))}), TooFewParts);
  EXPECT_EQ(refusal(CompoundParts{OneKind, raw(partItem(2, 2))}), BadParameters);
  // Three pieces are enough, so the refusal comes from level 21, which they would turn into.
  add(partItem(1, 20), 3);
  EXPECT_EQ(refusal(CompoundParts{OneKind, raw(partItem(1, 20))}), NextPartAbovePlayer);
}

// The server prices a compound of all itself, whatever the client was shown.
TEST_F(PartCommands, ACompoundOfAllIsPricedByTheServer) {
  add(partItem(1, 1), 10);
  const int before = character().User.Coin;
  // The target is level 3 and the last value is a price of 1 from the client. Ten parts of level 1
  // make three of level 2 and leave one. With the four already there that is seven, which make two
  // of level 3 and leave one.
  const auto reply = send(CompoundParts{CompoundAction::All, 3, 1});
  EXPECT_LT(reply.Coin, before - 1);
  EXPECT_EQ(reply.Coin, character().User.Coin);
  EXPECT_EQ(held(partItem(1, 1)), 1);
  EXPECT_EQ(held(partItem(1, 2)), 4 + 3 - 6);
  EXPECT_EQ(held(partItem(1, 3)), 2);
  EXPECT_EQ(reply.ItemList.size(), 4u);

  // Targets 1 and 21 lie just outside what is accepted.
  EXPECT_EQ(refusal(CompoundParts{CompoundAction::All, 1}), BadParameters);
  EXPECT_EQ(refusal(CompoundParts{CompoundAction::All, 21}), BadParameters);
  edit([](Call& call) { call.player().user().Coin = 0; });
  // Without fresh parts there would be nothing to compound, and the lack of silver would not be
  // what refuses the request.
  add(partItem(1, 1), 10);
  EXPECT_EQ(refusal(CompoundParts{CompoundAction::All, 3}), SilverShort);
}

TEST_F(PartCommands, PartsSellAsWholeStacksAtMostThirtyAtOnce) {
  const auto sold = send(SellGoods{{bullets}});
  // Here `Coin` is what the sale earned, 10 for each of four parts, and not the new balance as in
  // the upgrade reply.
  EXPECT_EQ(sold.Coin, 4 * 10);
  EXPECT_FALSE(character().Pack.contains(bullets));
  std::vector<PackId> many;
  // Each part has a level of its own, so none share a stack and the list holds 31 ids, one over
  // the limit.
  for (int level = 1; level <= 31; ++level) many.push_back(add(partItem(level % 6 + 1, level)));
  EXPECT_EQ(refusal(SellGoods{many}), BadParameters);
}

}  // namespace
}  // namespace dusk::test
