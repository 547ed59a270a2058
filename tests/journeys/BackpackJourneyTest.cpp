/*
 * Drives the backpack as a player would: wearing, selling, breaking down, buying cells, refusals,
 * expiry and use over a battle. Most tests stock the server's bag before login, act through taps,
 * then check the screen, the client's records and the last command sent. Many end with
 * expectSameAfterLogin, which starts the game again, so a change that the client made without the
 * server shows up as a difference. Steps within a test build on each other's stock and open tab.
 */
#include "BackpackJourney.h"
#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/global/ListenerEvent.h"
#include "engine/widget/ImageView.h"
#include "player/DataJsonHelper.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

const std::string kFirstGun = "weapon_PageView/weaponModelCell1_Image";
const std::string kFirstCloth = "equip_PageView/equipModel1_Image";

// The quotes make the pilot look for shown text instead of a node's name.
std::string toastOf(ErrorCode code) { return '"' + DataJsonHelper::getErrorTextById(code) + '"'; }

TEST_F(BackpackJourney, ABetterGunIsHeldAndHitsHarderInTheNextBattle) {
  PackId better{};
  // Starts battle 1 and returns a copy of the hero's first weapon record, so the values from
  // before the change outlive that battle.
  const auto gunInBattle = [&] {
    play("battle 1");
    return GameTools::getInstance().getHero()->data->takeWeapons.at(0);
  };
  enterHub(8, [&](Call& call) { better = give(call, rifleItem(6, 8)); });
  const BattleWeaponRecord before = gunInBattle();

  // A new launch leaves the battle that gunInBattle started; the later call starts from the hub
  // again.
  launch();
  logIn();
  play({"tap Button_pack", "wait 0.5", "tap " + kFirstGun});
  EXPECT_FALSE(sees("BackpageInfoLayer")) << "the pages are still filling";
  // With the 0.5 above this makes the 1.2 that openBackpack allows for filling. The same tap that
  // did nothing before now opens the info layer.
  play("wait 0.7");
  const int oldPower = shownPower();
  const PackId old = hero().useWeaponInfo[1];
  tap(kFirstGun);
  EXPECT_TRUE(sees("compareinfobg_Image"));
  const Node& badge = node("compareinfobg_Image/now_Image");
  EXPECT_EQ(pilot::rectOnScreen(badge), badge.worldRect()) << "the worn gun's badge is cut off";
  tap("equip_Button");
  skipShow();
  // 101 is the first weapon slot. The gun worn until now takes the freed place in the bag, hence
  // the old id in the first cell.
  EXPECT_THAT(last<WearGoods>(), FieldsAre(WearAction::PutOn, 1, ElementsAre(better), 101));
  EXPECT_GT(shownPower(), oldPower);
  EXPECT_EQ(goodsIn(kFirstGun), old);

  tap("Button_return");
  const BattleWeaponRecord after = gunInBattle();
  EXPECT_EQ(after.pathId, DataJsonHelper::getGoodsInfoByItemId(rifleItem(6, 8))->PathId);
  EXPECT_GT(after.damage, before.damage);
  expectSameAfterLogin();
}

TEST_F(BackpackJourney, DressesTheHeroAndAPartnerWhoThenRests) {
  PackId helmet{}, shoes{};
  openBackpack(12, [&](Call& call) {
    server::Player player = call.player();
    // Takes the lead hero's worn helmet and the partner's worn shoes away, so each of the two new
    // pieces meets an empty slot.
    player.take(player.wornAt(1, static_cast<int>(EQUIP_TYPE::HELMET))->Id, 1);
    player.take(player.wornAt(2, static_cast<int>(EQUIP_TYPE::SHOE))->Id, 1);
    helmet = give(call, helmetItem(6, 12));
    shoes = give(call, clothItem(EQUIP_TYPE::SHOE, 6, 12));
  });
  EXPECT_TRUE(sees("\"Lv.40开启\""));
  EXPECT_FALSE(sees("Button_changeState"));
  tap("equipBtn_Image");
  // The order of the two pieces in the bag is not assumed: the helmet is in the first cell or else
  // in the second.
  tap(goodsIn(kFirstCloth) == helmet ? kFirstCloth : "equip_PageView/equipModel2_Image");
  tap("equip_Button");
  skipShow();
  // Clothes are sent without a position, as the piece itself decides the slot; guns name theirs.
  EXPECT_THAT(last<WearGoods>(), FieldsAre(WearAction::PutOn, 1, ElementsAre(helmet), std::nullopt));

  tap("player2_Image");
  tap("equipsortMilPower_Button");
  skipShow();
  EXPECT_THAT(last<WearGoods>(), FieldsAre(WearAction::PutOn, 2, ElementsAre(shoes), std::nullopt));
  EXPECT_EQ(shownPower(), hero(2).MilPower);
  EXPECT_EQ(shownPicture("yj"), "") << "a partner is shown without clothes";
  // With nothing better left, a second press still sends the command, now with no ids. The request
  // shield must go even though nothing changes.
  tap("equipsortMilPower_Button");
  EXPECT_THAT(last<WearGoods>().Ids, IsEmpty());
  EXPECT_FALSE(sees("RequestShield"));

  tap("weaponBtn_Image");
  // The partner's shoes come off while the weapon tab is open, and the screen must turn to the
  // equipment pages by itself.
  tap("equipCell3_Image");
  tap("unEquip_Button");
  EXPECT_THAT(last<WearGoods>(), FieldsAre(WearAction::TakeOff, 2, testing::SizeIs(1), 3));
  EXPECT_TRUE(sees("equip_PageView"));

  // Toggles three times, to rest, to fight and to rest again, so the hero ends as Resting.
  tap("Button_changeState");
  EXPECT_TRUE(sees("player2_Image/restOverlay"));
  tap("\"出战\"");
  EXPECT_FALSE(sees("restOverlay"));
  tap("\"休息\"");
  EXPECT_EQ(hero(2).State, HeroState::Resting);
  expectSameAfterLogin();
}

TEST_F(BackpackJourney, SellsAndBreaksDownWhatWasPicked) {
  PackId purple{}, white{};
  openBackpack(45, [&](Call& call) {
    purple = give(call, rifleItem(4));
    white = give(call, rifleItem(1));
    give(call, helmetItem(2), 3);
  });
  const int silver = Data::getInstance().getCoinNum();

  // Picks come back however the panel goes, also after a switch of tabs.
  tap("equipBtn_Image");
  tap("weaponBtn_Image");
  // Each round leaves the sell panel another way: by choosing a hero, by cancelling, by changing
  // tabs. The panel opens with the white rifle already picked; the purple one is picked by hand
  // and must be back in the first cell afterwards.
  for (const char* wayOut : {"player2_Image", "canel_Button", "propBtn_Image"}) {
    tap("onekeySell_Button");
    EXPECT_EQ(goodsIn("SellPanel/weaponModelCell1_Image"), white);
    tap(kFirstGun);
    EXPECT_EQ(goodsIn(kFirstGun), kEmptySlot);
    tap(wayOut);
    tap("weaponBtn_Image");
    EXPECT_FALSE(sees("SellPanel"));
    EXPECT_EQ(goodsIn(kFirstGun), purple) << wayOut;
  }

  // Putting the white rifle back empties the picks, so confirming is refused with a toast. The
  // panel stays open, and the purple rifle is then picked and sold alone.
  tap("onekeySell_Button");
  tap("SellPanel/weaponModelCell1_Image");
  tap("comfirm_Button");
  EXPECT_TRUE(sees(toastOf(ErrorCode::NothingToSell)));
  tap(kFirstGun);
  tap("comfirm_Button");
  const int price = DataJsonHelper::getGoodsInfoByItemId(rifleItem(4))->SellSilver;
  EXPECT_TRUE(sees(fmt::format("\"获得{}银币\"", price)));
  EXPECT_TRUE(sees(fmt::format("\"{}\"", silver + price)));
  EXPECT_EQ(goodsIn(kFirstGun), white);

  const Vec2 sellPlace = node("onekeySell_Button").worldPosition();
  tap("equipBtn_Image");
  EXPECT_EQ(node("equiponekeySell_Button").worldPosition(), sellPlace);
  tap("equiponekeyOpen_Button");
  tap("\"确认拆解\"");
  // The three helmets go in one command and yield one component.
  EXPECT_EQ(last<BreakDownGoods>().IdList.size(), 3u);
  EXPECT_EQ(PlayMgr::getInstance().getEquipNum(GoodsType::COMPONENT), 1);
  expectSameAfterLogin();
}

TEST_F(BackpackJourney, BuysCellsForAFullBagAndASecondWeaponSlot) {
  openBackpack(12, [](Call& call) {
    // 15 rifles fill the weapon cells, so the worn gun has nowhere to go. The client refuses by
    // itself, which is why no WearGoods is sent.
    give(call, rifleItem(1), 15);
    give(call, item::kBagJade, 3);
  });
  const int gold = Data::getInstance().getGoldNum();
  EXPECT_TRUE(sees("weaponover_Image"));
  tap("weaponCell1_Image");
  tap("unEquip_Button");
  EXPECT_TRUE(sees(toastOf(ErrorCode::WeaponBagFull)));
  EXPECT_THAT(sent(WearGoods::kCommand), IsEmpty());

  // A drag of 180 to the left, from 880 to 700, turns to the second page, where the locked cells
  // are.
  play({"down 1 880 400", "move 1 800 400", "move 1 700 400", "up 1", "wait 0.5"});
  EXPECT_EQ(dynamic_cast<ImageView&>(node("page2_Image")).imageName(), "Pic_pageIndex_common.png");
  const auto tapSixthCell = [&] { pilot().tap(node("weapon_PageView/weaponModelCell6_Image#2")); };
  tapSixthCell();
  play({"wait 1", "tap sub_Button", "until \"开启格子数量必须大于1！\" 1"});
  // The count starts at 1 and cannot go lower, as the toast shows. Four taps make it 5, and the 10
  // gold paid come to 2 a cell.
  for (int i = 0; i < 4; ++i) play("tap add_Button");
  tap("\"确定\"");
  EXPECT_THAT(last<BuyBagCells>(), FieldsAre(GoodsType::WEAPON, 5));
  EXPECT_EQ(Data::getInstance().getGoldNum(), gold - 10);
  EXPECT_FALSE(sees("weapon_PageView/lock_Image"));
  EXPECT_FALSE(sees("weaponover_Image"));

  tap("weaponCell3_Image");
  tap("\"确定\"");
  EXPECT_TRUE(sees(toastOf(ErrorCode::WeaponSlotNeedsLevel)));
  tap("weaponCell2_Image");
  tap("\"确定\"");
  EXPECT_FALSE(sees("weaponCell2_Image/lock_Image"));
  tap("sortMilPower_Button");
  tap(kFirstGun);
  tap("equip_Button");
  // The gun goes to 102, the slot just opened, and does not replace the one in 101.
  EXPECT_EQ(last<WearGoods>().Position, 102);
  expectSameAfterLogin();
}

TEST_F(BackpackJourney, WhatTheServerRefusesLeavesAllAsItWas) {
  PackId helmet{}, gun{};
  openBackpack(8, [&](Call& call) {
    helmet = give(call, helmetItem(6, 8));
    gun = give(call, rifleItem(3, 8));
  });
  const int power = shownPower();
  const PackId wornHelmet = hero().fashionCloth[EQUIP_TYPE::HELMET];
  // Empties the bag on the server alone. The client still shows both pieces, so its commands are
  // sent and refused, and each must be undone or left without effect on the screen.
  edit(emptyBag);

  tap(kFirstGun);
  tap("equip_Button");
  EXPECT_FALSE(sees("RequestShield"));
  tap("onekeySell_Button");
  tap("comfirm_Button");
  EXPECT_EQ(goodsIn(kFirstGun), gun);

  tap("equipBtn_Image");
  tap("equipsortMilPower_Button");
  // The command did go out with the helmet; the worn one, the cell and the shown power must still
  // be unchanged.
  EXPECT_THAT(last<WearGoods>().Ids, ElementsAre(helmet));
  EXPECT_FALSE(sees("RequestShield"));
  EXPECT_EQ(hero().fashionCloth[EQUIP_TYPE::HELMET], wornHelmet);
  EXPECT_EQ(goodsIn(kFirstCloth), helmet);
  EXPECT_EQ(shownPower(), power);
}

TEST_F(BackpackJourney, GoodsRunOutWhileItIsOpen) {
  PackId timed{};
  openBackpack(4, [&](Call& call) {
    // The worn gun runs out after 20, and the wait below allows 25. Opening its info first shows
    // that the layer closes by itself on expiry.
    timed = expireIn(call, giveWorn(call, rifleItem(6, 4)), 20);
    give(call, helmetItem(1, 8));
    give(call, kWeaponBoxes[0]);
  });
  const int power = shownPower();
  tap("weaponCell1_Image");
  play({"until \"已过期\" 25", "wait 1"});
  EXPECT_FALSE(sees("BackpageInfoLayer"));
  // An expired gun no longer counts towards the hero's power, though it is still in its slot until
  // taken off below.
  EXPECT_LT(shownPower(), power);

  tap("weaponCell1_Image");
  tap("unEquip_Button");
  tap(goodsIn(kFirstGun) == timed ? kFirstGun : "weapon_PageView/weaponModelCell2_Image");
  tap("equip_Button");
  EXPECT_TRUE(sees("\"已过期，不能装上！\""));
  tap("close_Button");

  // Nor can goods be used too early.
  tap("equipBtn_Image");
  tap(kFirstCloth);
  tap("equip_Button");
  EXPECT_TRUE(sees(toastOf(ErrorCode::EquipAboveHero)));
  tap("equiponekeyOpen_Button");
  EXPECT_FALSE(sees("SellPanel"));
  tap("propBtn_Image");
  tap("prop_PageView/propModel1_Image");
  tap("equip_Button");
  EXPECT_TRUE(sees("\"军火库未开启！\""));
  // The one command is the taking off. Putting on the expired gun or the helmet above the hero's
  // level was refused before anything was sent.
  EXPECT_EQ(sent(WearGoods::kCommand).size(), 1u);
  expectSameAfterLogin();
}

TEST_F(BackpackJourney, FollowsTheScreensThatItOpens) {
  openBackpack(45, [](Call& call) { call.player().user().Title = 1; });
  const int power = shownPower();
  // Changes the client's title directly, then recomputes the power, then sends the event. The
  // layer must pick up both from the event; in another order it could show the old power.
  Data::getInstance().setTitleId(0);
  PlayMgr::getInstance().updateAllHeroMilPower();
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_BACKPAGELAYER_TITLE);
  EXPECT_FALSE(sees("change_Button"));
  EXPECT_LT(shownPower(), power);

  // The pages must refill even while the layer is hidden, as when another screen stands over it.
  // The id 900 tells the added potion apart.
  node("BackpageLayer").setVisible(false);
  PlayMgr::getInstance().addPackNum({.Id = PackId{900}, .ItemId = item::kLifePotion, .Num = 2});
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_BACKPAGELAYER_PROPPAGEVIEW);
  play("wait 0.5");
  EXPECT_EQ(goodsIn("prop_PageView/propModel1_Image"), PackId{900});
}

TEST_F(BackpackJourney, OverABattleItOnlySells) {
  enterHub(12, [](Call& call) {
    give(call, rifleItem(2));
    give(call, kEquipBoxes[0]);
  });
  play({"battle 1", "wait 2", "key escape down", "key escape up", "wait 0.5", "tap goPack_Button",
        "wait 1.5"});
  // Taps the button and expects the toast. Across all four refusals no WearGoods may be sent,
  // which is checked at the end.
  const auto refuses = [&](const std::string& button, const std::string& toast) {
    tap(button);
    EXPECT_TRUE(sees('"' + toast + '"')) << toast;
  };
  tap(kFirstGun);
  refuses("equip_Button", "战斗中不能装上！");
  tap("close_Button");
  tap("weaponCell1_Image");
  refuses("unEquip_Button", "战斗中不能卸下！");
  tap("close_Button");
  tap("propBtn_Image");
  tap("prop_PageView/propModel1_Image");
  refuses("equip_Button", "战斗中不可使用装备箱！");
  tap("close_Button");
  tap("equipBtn_Image");
  refuses("equipsortMilPower_Button", "战斗中不能一键穿戴！");
  tap("player2_Image");
  EXPECT_FALSE(sees("Button_changeState"));
  EXPECT_THAT(sent(WearGoods::kCommand), IsEmpty());

  tap("weaponBtn_Image");
  tap("onekeySell_Button");
  // Selling is still allowed here. The one rifle comes already picked, so confirming alone brings
  // the weapon count to 0, and closing the bag leads back to the battle.
  tap("comfirm_Button");
  EXPECT_EQ(PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON), 0);
  tap("Button_return");
  EXPECT_EQ(Data::getInstance().Status, GameStatus::Battle);
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
