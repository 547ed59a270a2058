/*
 * Checks how the pack takes in rows from the server and how its goods change the heroes who wear
 * them. Rows come in through a login, a reward or a partial update, and the model then works out
 * counts, values, slots and power from them. Several tests go on from the state that their earlier
 * lines left, so their steps cannot be reordered.
 */
#include "ModelTest.h"
#include "core/global/ListenerEvent.h"
#include "engine/input/EventBus.h"
#include "player/DataHelper.h"

namespace dusk::test {
namespace {

using namespace sample;
using testing::ElementsAre;

using Pack = ModelTest;

TEST_F(Pack, ARewardIsTheDifferenceToWhatWasHeld) {
  login({bagRow(501, item::kBigAmmoBox, 5), bagRow(502, item::kAmmoBox, 4)});
  user.Coin = 1000;
  user.Gold = 20;
  int moneyChanges = 0;
  signals.moneyChanged.connect(*this, [&] { ++moneyChanges; });

  RewardReply reply{{.Coin = 1500, .Gold = 20}};
  reply.Gets = {bagRow(501, item::kBigAmmoBox, 7), bagRow(502, item::kAmmoBox, 4), bagRow(503, kRifle)};
  // Only differences are listed: 7 boxes against 5 make 2, the second stack is unchanged and left
  // out, and the rifle is new. Silver is 1500 - 1000 = 500, the gold did not change, and the
  // experience is the 30 passed in.
  EXPECT_THAT(
      model.getPackDiffNum(reply, 30),
      ElementsAre(RewardEntry{item::kBigAmmoBox, 2, {}, PackId{501}}, RewardEntry{kRifle, 1, {}, PackId{503}},
                  RewardEntry{item::kSilver, 500}, RewardEntry{item::kExp, 30}));
  EXPECT_EQ(user.Coin, 1500);
  EXPECT_EQ(goods(501).Num, 7);
  EXPECT_EQ(moneyChanges, 1);
}

TEST_F(Pack, ARowOfMoneyIsTheNewTotalAndIsRewardedOnce) {
  user.Coin = 1000;
  RewardReply reply{{.Coin = 1200}};
  reply.Item = {bagRow(-1, item::kSilver, 1200)};
  // The new total comes twice, in the user fields and as a row, yet only one entry of 1200 - 1000
  // = 200 is given. The row of money does not become goods in the pack.
  EXPECT_THAT(model.getPackDiffNum(reply), ElementsAre(RewardEntry{item::kSilver, 200, {}, PackId{-1}}));
  EXPECT_EQ(user.Coin, 1200);
  EXPECT_TRUE(model.getPack().empty());
}

TEST_F(Pack, ABadFieldCostsNeitherItsRowNorTheRest) {
  PackRow brokenParts = wornRow(1, kRifle, 1, 101);
  brokenParts.Part = "{oops";
  login({brokenParts,
         wornRow(2, kRifle, 1, 199),
         {.Id = PackId{3}, .ItemId = kRifle, .HeroId = 1},
         bagRow(4, ItemId{999})});
  // All four rows are kept. Unreadable parts, a position without a slot, no position and an
  // unknown item each cost only the field itself.
  EXPECT_EQ(model.getPack().size(), 4u);
  EXPECT_EQ(goods(3).Position, 0);
  EXPECT_EQ(goods(4).ItemId, ItemId{});
  EXPECT_THAT(ids(hero(1).useWeaponInfo), ElementsAre(1, 0, -1, -1, -1, -1));

  // Only the fields that are sent change, so the position stays 101. Of the two parts the second
  // is dropped and the sight is kept.
  model.updatePackValue({.Id = PackId{1}, .Part = R"({"6":402,"7":1})"});
  EXPECT_EQ(goods(1).Part, (FittedParts{{COMPONENT_TYPE::GUNSIGHT, kSight}}));
  EXPECT_EQ(goods(1).Position, 101);
}

TEST_F(Pack, TheBagCountsStacksThatAreOwnedAndNotWorn) {
  login({bagRow(1, piece(7, EQUIP_TYPE::SHOE)), wornRow(2, piece(7, EQUIP_TYPE::HELMET), 1, 1),
         bagRow(3, item::kLifePotion, 30)});
  EXPECT_EQ(model.getEquipNum(GoodsType::EQUIP), 1);
  // A stack counts once, so 30 potions are one. The worn helmet is not counted among the
  // equipment.
  EXPECT_EQ(model.getEquipNum(GoodsType::PROP), 1);
  model.subPackNum(PackId{1}, 5);
  // Taking 5 from a stack of 1 stops at 0, and the record itself stays in the pack.
  EXPECT_EQ(goods(1).Num, 0);
  EXPECT_FALSE(model.getIfPackHaveEquip());
  model.subPackNum(PackId{3});
  EXPECT_EQ(DataHelper::countOwned(item::kLifePotion), 29);
  // This takes out the whole record, although 29 potions were left.
  model.subPartPackNum(PackId{3});
  EXPECT_FALSE(DataHelper::getGoodsInfoByItemId(item::kLifePotion));

  model.addPackTable({bagRow(4, kTank), bagRow(5, kUnreleasedTank)});
  EXPECT_THAT(DataHelper::getHasNoUseListByGoodsType(GoodsType::EQUIP), ElementsAre(&goods(4)));
}

TEST_F(Pack, BoxesAndPartsAreReplacedAsAWhole) {
  login({bagRow(1, ItemId{10}), bagRow(2, ItemId{11}), bagRow(3, kSight), bagRow(4, item::kHeroReviveCard)});
  EXPECT_EQ(DataHelper::checkIfWeaponBox(), 2);
  EXPECT_EQ(DataHelper::checkIfEquipBox(), 0);
  EXPECT_TRUE(model.getArsenalState());
  // An empty list is a full answer too: it removes the boxes. The new part likewise replaces the
  // sight, while the revive card belongs to neither group and stays.
  model.addPackWeaponOrEquipBox({});
  model.addPackPart({bagRow(5, kLoader)});
  EXPECT_FALSE(model.getArsenalState());
  EXPECT_THAT(model.getPack(), ElementsAre(testing::Key(PackId{4}), testing::Key(PackId{5})));
  EXPECT_EQ(model.OtherPropItemById.at(item::kHeroReviveCard), PackId{4});
}

TEST_F(Pack, AVehiclesValuesFollowItsLevels) {
  login({bagRow(1, kTank)});
  EXPECT_EQ(goods(1).mainMinAtk, 1.7);
  model.updatePackValue({.Id = PackId{1}, .IntensifyLv = 5});
  EXPECT_EQ(goods(1).mainMinAtk, 1.8);
  model.setEquipLevelById(PackId{1}, 10);
  EXPECT_EQ(goods(1).durability, 2.3);
}

TEST_F(Pack, TimedGoodsAreTakenOffOnceAndGoBackOnWhenRenewed) {
  login({wornRow(1, kRifle, 1, 102, 300), wornRow(2, piece(7, EQUIP_TYPE::HELMET), 1, 1, 900),
         wornRow(3, piece(7, EQUIP_TYPE::SHOE), 1, 4)});
  std::vector<std::int64_t> announced;
  director.events().listen(*this, ListenerEvent::UPDATE_BACKPAGELAYER_LIMIT_WEAPON,
                           [&](const Event& event) { announced.push_back(event.fields.at("Id")); });
  model.ageGoods(601);
  // The helmet had 900 seconds and keeps 900 - 601 = 299. The rifle had only 300 and has run out,
  // but ageing alone does not take it off.
  EXPECT_EQ(goods(2).ExistTime, 299);
  EXPECT_EQ(goods(3).ExistTime, kNeverExpires);
  EXPECT_EQ(hero(1).useWeaponInfo[2], PackId{1});

  model.takeOffExpiredGoods();
  // The second call finds nothing new, so the rifle is announced only once.
  model.takeOffExpiredGoods();
  EXPECT_THAT(announced, ElementsAre(1));
  EXPECT_EQ(hero(1).useWeaponInfo[2], kEmptySlot);
  EXPECT_EQ(hero(1).outOfDateWeapon[2], PackId{1});
  EXPECT_EQ(model.getPlayerMilPower(), 2);

  model.addPackNum({.Id = PackId{1}, .ExistTime = 3600});
  // Renewing the rifle puts it back into the slot it came from, and its 44 return to the hero's
  // power.
  EXPECT_EQ(hero(1).useWeaponInfo[2], PackId{1});
  EXPECT_EQ(hero(1).outOfDateWeapon[2], kEmptySlot);
  EXPECT_EQ(model.getPlayerMilPower(), 2 + 44);

  EXPECT_EQ(hero(1).SuitList, (ActiveSuit{7, 1}));
  // This uses up exactly the 299 seconds left, and a remaining time of 0 counts as expired. With
  // the helmet gone the shoe alone does not make a suit step.
  model.ageGoods(299);
  model.takeOffExpiredGoods();
  EXPECT_EQ(hero(1).outOfDateCloth[EQUIP_TYPE::HELMET], PackId{2});
  EXPECT_EQ(hero(1).SuitList, ActiveSuit{});
}

TEST_F(Pack, AWeaponsPowerIsStoredOnlyInItsOwnersView) {
  login({bagRow(1, kRifle), wornRow(2, kRifle, 2, 101), bagRow(3, kRifle)});
  EXPECT_EQ(goods(1).MilPower, 0);
  EXPECT_EQ(model.getMilPowerById(PackId{1}), 44);
  // The same rifle is worth 22 to the partner and 44 to the lead hero. Asking for the partner does
  // not overwrite the stored 44.
  EXPECT_EQ(model.getMilPowerById(PackId{1}, 2), 22);
  EXPECT_EQ(goods(1).MilPower, 44);

  model.calAllWeaponMilPower();
  EXPECT_EQ(model.getWeaponMilPowerById(PackId{2}, 1), (WeaponValues{22, 5, 5, 30, 2, 1000, 0}));
  // Rifles 1 and 3 are alike, and the first of them is kept as the best.
  EXPECT_EQ(model.getIndexMaxMilPower().at(GUN_TYPE::RIFLE).ItemId, PackId{1});
}

TEST_F(Pack, PartsAndLevelsChangeTheWeaponAndItsWearer) {
  login({wornRow(1, kRifle, 1, 102), bagRow(2, kSight, 3)});
  model.setEquipLevelById(PackId{1}, 10);
  EXPECT_EQ(model.getPlayerMilPower(), 457);
  model.assembleWeaponPart(PackId{1}, COMPONENT_TYPE::GUNSIGHT, PackId{2});
  // Fitting uses one sight of the three and adds 479 - 457 = 22 to the weapon. Taking it out again
  // restores the old power exactly.
  EXPECT_EQ(goods(2).Num, 2);
  EXPECT_EQ(goods(1).MilPower, 479);
  EXPECT_EQ(model.getPlayerMilPower(), 479);
  model.unAssembleWeaponPart(PackId{1}, COMPONENT_TYPE::GUNSIGHT);
  EXPECT_FALSE(DataHelper::isWeaponHavePartById(PackId{1}));
  EXPECT_EQ(model.getPlayerMilPower(), 457);

  // The power has a second copy in MilPowerSecret. Once the two disagree, the getter answers 0
  // instead of either value.
  model.setHeroDetailById(1, &HeroRecord::MilPowerSecret, Secret{999999});
  EXPECT_EQ(model.getPlayerMilPower(), 0);
}

}  // namespace
}  // namespace dusk::test
