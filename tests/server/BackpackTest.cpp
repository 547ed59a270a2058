/*
 * Sends the backpack commands for wearing, selling, breaking down, buying cells, opening weapon
 * slots and resting a partner, and compares the stored character afterwards. The fixture leaves a
 * worn gun plus one spare gun and one spare helmet in an otherwise empty bag, so that cell counts
 * and slots are known. Many cases are refusals, and the tests then look at the pack or repeat a
 * valid command to show that nothing was half done.
 */
#include "rules/protocol/commands/Backpack.h"
#include "rules/protocol/commands/Battle.h"

#include <gmock/gmock.h>

#include "support/ServerTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using enum ErrorCode;
using enum WearAction;
using server::Call;

class BackpackCommands : public ServerTest {
 protected:
  BackpackCommands() {
    edit([this](Call& call) {
      // Emptying comes first, or the spare goods would go with it. The worn gun is still in its
      // slot afterwards, as the next line reads its id there.
      emptyBag(call);
      wornGun = call.player().wornAt(kLeadHero, 101)->Id;
      gun = give(call, rifleItem(3));
      helmet = give(call, helmetItem(2));
    });
  }

  void raiseTo(int level) {
    edit([=](Call& call) { call.player().raiseTo(kLeadHero, level); });
  }
  void setMoney(int silver, int gold) {
    edit([=](Call& call) {
      std::tie(call.player().user().Coin, call.player().user().Gold) = std::pair(silver, gold);
    });
  }
  // 0 is a place in the bag; 1 is the helmet's slot and 101 the first weapon slot. at() throws if
  // the goods are gone.
  int positionOf(PackId id) { return character().Pack.at(id).Position; }
  // Reads the price from the game tables, so the tests follow a change of the data.
  int priceOf(ItemId item) {
    int price = 0;
    edit([&](Call& call) { price = call.tables.Equip.at(item).SellSilver; });
    return price;
  }

  // An id that is not in the player's pack.
  static constexpr PackId kForeign{9999};
  PackId wornGun{}, gun{}, helmet{};
};

TEST_F(BackpackCommands, WearingDisplacesWhatWasInTheSlot) {
  const PackId better = add(helmetItem(4));
  const PackId shoes = add(clothItem(EQUIP_TYPE::SHOE, 1));
  // A weapon must name its slot, because several exist; clothes go without one, as their type
  // decides it.
  send(WearGoods{PutOn, 1, {gun}, 101});
  send(WearGoods{PutOn, 1, {helmet}});
  send(WearGoods{PutOn, 1, {better, shoes}});
  // An empty list is accepted and does nothing.
  send(WearGoods{PutOn, 1, {}});
  send(WearGoods{TakeOff, 1, {shoes}, 4});

  EXPECT_EQ(positionOf(gun), 101);
  EXPECT_EQ(positionOf(better), 1);
  // The worn gun and the first helmet were displaced by their successors, and the shoes were taken
  // off by name; all three are back in the bag rather than lost.
  for (const PackId id : {wornGun, helmet, shoes}) EXPECT_FALSE(character().Pack.at(id).isWorn());
}

TEST_F(BackpackCommands, WearingRepeatsTheChecksOfTheScreen) {
  const PackId highGun = add(rifleItem(1, 8));
  const PackId highShoes = add(clothItem(EQUIP_TYPE::SHOE, 1, 8));
  const PackId secondHelmet = add(helmetItem(1));
  const PackId potion = add(item::kLifePotion);
  const PackId expired = add(kCostumeItem);
  edit([&](Call& call) {
    // Expires at once, so the costume is still in the pack but can no longer be worn.
    expireIn(call, expired, 0);
    // The gun and highGun fill the two weapon cells, so the worn gun has nowhere to go in the last
    // case.
    call.player().user().WeaponNum = 2;
  });

  // Each row breaks one rule and keeps the rest valid, so that the expected error can have only
  // one cause. The number after the list of goods is the slot.
  const struct {
    const char* what;
    WearGoods command;
    ErrorCode error;
  } cases[] = {
      {"foreign", {PutOn, 1, {kForeign}}, BadParameters},
      {"worn", {PutOn, 1, {wornGun}, 101}, BadParameters},
      {"twice", {PutOn, 1, {helmet, helmet}}, BadParameters},
      {"two for a slot", {PutOn, 1, {helmet, secondHelmet}}, BadParameters},
      {"a prop", {PutOn, 1, {potion}}, BadParameters},
      {"expired", {PutOn, 1, {expired}}, BadParameters},
      {"absent hero", {PutOn, 2, {helmet}}, BadParameters},
      {"locked slot", {PutOn, 1, {gun}, 102}, BadParameters},
      {"no slot", {PutOn, 1, {gun}}, BadParameters},
      {"unknown action", {WearAction{2}, 1, {wornGun}, 101}, BadParameters},
      {"high weapon", {PutOn, 1, {highGun}, 101}, WeaponAboveHero},
      {"high clothes", {PutOn, 1, {helmet, highShoes}}, EquipAboveHero},
      {"not worn", {TakeOff, 1, {helmet}, 0}, BadParameters},
      {"other slot", {TakeOff, 1, {wornGun}, 102}, BadParameters},
      {"full bag", {TakeOff, 1, {wornGun}, 101}, WeaponBagFull},
  };
  for (const auto& [what, command, error] : cases) EXPECT_EQ(refusal(command), error) << what;
  // The helmet was also sent together with shoes above the hero's level. It stayed in the bag, so
  // one unfit item stops the whole command.
  EXPECT_EQ(positionOf(helmet), 0);
  EXPECT_EQ(positionOf(wornGun), 101);
}

TEST_F(BackpackCommands, NothingIsPutOnOrTakenOffWhileABattleRuns) {
  send(EnterStage{1});
  EXPECT_EQ(refusal(WearGoods{PutOn, 1, {helmet}}), BusyInBattle);
  EXPECT_EQ(refusal(WearGoods{TakeOff, 1, {wornGun}, 101}), BusyInBattle);
  // A report of a running battle does not end it; only the lost one below gives the backpack back.
  send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kRunning});
  EXPECT_EQ(refusal(WearGoods{PutOn, 1, {helmet}}), BusyInBattle) << "nor from the backpack of a battle";
  send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost});
  send(WearGoods{PutOn, 1, {helmet}});
  EXPECT_EQ(positionOf(helmet), 1);
}

TEST_F(BackpackCommands, ASaleAnswersTheGainAndTakesWholeStacksOfParts) {
  const PackId parts = add(kBulletPartItem, 3);
  setMoney(1000, 0);
  const SellGoods::Reply sale = send(SellGoods{{gun}});
  EXPECT_EQ(sale.IdList, std::vector{gun});
  // The reply holds what the sale brought in, not the new balance, which is why the check below
  // adds both sales to the 1000.
  EXPECT_EQ(sale.Coin, priceOf(rifleItem(3)));
  // Naming a stack sells all of it: 3 parts at the price of one each.
  EXPECT_EQ(send(SellGoods{{parts}}).Coin, 3 * priceOf(kBulletPartItem));

  EXPECT_EQ(character().User.Coin, 1000 + sale.Coin + 3 * priceOf(kBulletPartItem));
  EXPECT_FALSE(character().Pack.contains(parts));
  EXPECT_EQ(refusal(SellGoods{{gun}}), BadParameters);
}

TEST_F(BackpackCommands, OnlyGoodsThatAPanelCouldHoldAreSoldOrBrokenDown) {
  // Without the level the command is refused even for a gun that could be broken down later, so
  // the hero is raised before the other cases.
  EXPECT_EQ(refusal(BreakDownGoods{{gun}}), BadParameters) << "the parts are not open yet";
  raiseTo(80);
  std::vector<PackId> elevenGuns;
  for (int i = 0; i < 11; ++i) elevenGuns.push_back(add(rifleItem(1)));

  // In turn: a foreign id, the same gun twice, a worn gun, a weapon mixed with clothing, a prop
  // and more guns than one command takes.
  for (const std::vector<PackId>& ids : std::vector<std::vector<PackId>>{{gun, kForeign},
                                                                         {gun, gun},
                                                                         {gun, wornGun},
                                                                         {gun, helmet},
                                                                         {add(item::kLifePotion)},
                                                                         elevenGuns}) {
    // Both commands get the same list, which works only because a refused sale leaves its goods in
    // the pack.
    EXPECT_EQ(refusal(SellGoods{ids}), BadParameters);
    EXPECT_EQ(refusal(BreakDownGoods{ids}), BadParameters);
  }
  // An empty list has its own error in either command, unlike WearGoods, which accepts it.
  EXPECT_EQ(refusal(SellGoods{}), NothingToSell);
  EXPECT_EQ(refusal(BreakDownGoods{}), NothingToBreakDown);
  EXPECT_TRUE(character().Pack.contains(gun));
}

TEST_F(BackpackCommands, BreakingDownYieldsPartsAndSparesWhatYieldsNone) {
  raiseTo(80);
  edit([&](Call& call) { call.player().goods(gun).Parts[COMPONENT_TYPE::BULLET] = kBulletPartItem; });
  using testing::Field;
  // Two matchers mean exactly two rows: a stack of 3 and, in the other row, the bullet part that
  // was mounted above.
  EXPECT_THAT(
      send(BreakDownGoods{{gun}}).Get,
      testing::UnorderedElementsAre(Field(&PackRow::Num, 3), Field(&PackRow::ItemId, kBulletPartItem)));

  const PackId costume = add(kCostumeItem);
  // The costume yields nothing, yet it does not stop the command: it is left out of IdList and
  // stays in the pack.
  EXPECT_EQ(send(BreakDownGoods{{helmet, costume}}).IdList, std::vector{helmet});
  EXPECT_TRUE(character().Pack.contains(costume));
  EXPECT_FALSE(character().Pack.contains(helmet));
}

TEST_F(BackpackCommands, CellsCostJadesAndThenGold) {
  const PackId jades = add(item::kBagJade, 3);
  setMoney(0, 12);
  // Three cells go on the jades and the other three would cost 5 gold each, 15 against the 12 at
  // hand.
  EXPECT_EQ(refusal(BuyBagCells{GoodsType::WEAPON, 6}), GoldShort);
  const BuyBagCells::Reply reply = send(BuyBagCells{GoodsType::WEAPON, 5});
  // 15 cells before and 5 more: three for jades, two for 10 gold, which leaves 2. It works only
  // because the refused purchase kept the jades.
  EXPECT_EQ(reply.Num, 20);
  EXPECT_EQ(reply.Gold, 2);
  EXPECT_FALSE(character().Pack.contains(jades));

  setMoney(0, 9999);
  // With plenty of gold only the count can be wrong: 0 and less are refused, 51 is too many, and
  // 50 passes below.
  for (const int count : {-1, 0, 51})
    EXPECT_EQ(refusal(BuyBagCells{GoodsType::WEAPON, count}), BadParameters);
  // The bag for components cannot be enlarged, even by one cell.
  EXPECT_EQ(refusal(BuyBagCells{GoodsType::COMPONENT, 1}), BadParameters);
  EXPECT_EQ(send(BuyBagCells{GoodsType::WEAPON, 50}).Num, 70);
}

TEST_F(BackpackCommands, AWeaponSlotNeedsItsLevelAndPriceOnce) {
  setMoney(9999, 200);
  raiseTo(49);
  // Slot 105 opens at level 50, so 49 is one short and the 200 gold are not touched.
  EXPECT_EQ(refusal(OpenWeaponSlot{1, 105}), WeaponSlotNeedsLevel);
  // The level suffices for slot 102, but 9999 silver does not pay for it.
  EXPECT_EQ(refusal(OpenWeaponSlot{1, 102}), SilverShort);
  raiseTo(50);
  EXPECT_EQ(send(OpenWeaponSlot{1, 105}).Gold, 0);
  // 101 is in use from the start and 105 has just been paid for, so neither can be bought again;
  // 107 and 5 get the same answer.
  for (const int position : {101, 105, 107, 5})
    EXPECT_EQ(refusal(OpenWeaponSlot{1, position}), BadParameters);
  // Succeeds only in an open slot; the locked 102 was refused in the wearing test.
  send(WearGoods{PutOn, 1, {gun}, 105});
}

TEST_F(BackpackCommands, OnlyAPartnerWhoHasJoinedMayRest) {
  raiseTo(12);
  // At level 12 partner 2 has joined. Hero 1 is the lead and no partner, and hero 3 is not there
  // yet.
  for (const int hero : {1, 3}) EXPECT_EQ(refusal(SetPartnerState{hero, HeroState::Resting}), BadParameters);
  // The hero is valid here, so the refusal is for a state number outside the known ones.
  EXPECT_EQ(refusal(SetPartnerState{2, HeroState{2}}), BadParameters);
  send(SetPartnerState{2, HeroState::Resting});
  EXPECT_EQ(character().Heroes.at(2).State, HeroState::Resting);
}

}  // namespace
}  // namespace dusk::test
