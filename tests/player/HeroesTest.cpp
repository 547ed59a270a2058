/*
 * Checks how heroes are dressed, levelled and unlocked, how progress and notices are kept, and how
 * an opponent is put together. The model is filled with rows as the server would send them and
 * then read back through its getters or its signals. The order of the calls matters: goods come
 * before the heroes who wear them, and listeners before the change they watch.
 */
#include "ModelTest.h"
#include "core/state/FileHelper.h"
#include "player/OpenLevelNoticData.h"
#include "player/OtherPlayMgr.h"

namespace dusk::test {
namespace {

using namespace sample;
using testing::ElementsAre;
using enum EQUIP_TYPE;

using Heroes = ModelTest;

TEST_F(Heroes, AreDressedFromThePack) {
  model.setPackData({wornRow(1, kRifle, 1, 103), wornRow(2, kRifle, 1, 101, kExpired),
                     wornRow(3, piece(7, HELMET), 1, 1), wornRow(4, piece(7, SHOE), 1, 4, kExpired),
                     wornRow(5, kRifle, 2, 101)});
  model.setHeroData({{.HeroId = 1, .WeaponPosi = "101,103,109"}, {.HeroId = 77}});
  EXPECT_EQ(model.getHeroData().size(), 1u);
  // In these lists 0 is an open slot with nothing in it and -1 a closed one. Position 101 opens
  // the first slot and 103 the third, while 109 lies past the six and opens nothing. Rifle 2 has
  // expired, so the first slot stays empty and the rifle is listed as out of date instead.
  EXPECT_THAT(ids(hero(1).useWeaponInfo), ElementsAre(0, -1, 1, -1, -1, -1));
  EXPECT_THAT(ids(hero(1).outOfDateWeapon), ElementsAre(2, 0, 0, 0, 0, 0));
  EXPECT_THAT(ids(hero(1).fashionCloth), ElementsAre(3, 0, 0, 0, 0, 0));
  EXPECT_THAT(ids(hero(1).outOfDateCloth), ElementsAre(0, 0, 0, 4, 0, 0));
  EXPECT_EQ(model.getPlayerHp(), 1100);

  model.setFashinCloth(1, SHOE, PackId{4});
  EXPECT_EQ(hero(1).SuitList, ActiveSuit{});
  model.setUseWeapon(1, 3, kEmptySlot);
  // There is no seventh slot, so this call changes nothing and the hero is left without a weapon.
  model.setUseWeapon(1, 7, PackId{1});
  EXPECT_EQ(model.getPlayerHp(), 0);
}

TEST_F(Heroes, APartnerWonInABattleRests) {
  // The status has to be set before the heroes arrive, since it decides that the partner rests
  // although its row says that it is fighting.
  Data::getInstance().Status = GameStatus::ResultSent;
  model.setHeroData(
      {{.HeroId = 1, .State = HeroState::Fighting}, {.HeroId = 2, .State = HeroState::Fighting}});
  EXPECT_EQ(hero(1).State, HeroState::Fighting);
  EXPECT_EQ(hero(2).State, HeroState::Resting);
}

TEST_F(Heroes, BattleExperienceReachesTheUserRecordOnlyWithTheServersRow) {
  login({}, 5);
  model.updateHeroExp(400, 364, {});
  int levelUps = 0;
  signals.levelGainedInBattle.connect(*this, [&] { ++levelUps; });
  model.addPlayerExp(300);
  // Three gains lift the model from level 5 to 8, but the user record keeps 5 until the row comes
  // in below.
  EXPECT_EQ(levelUps, 3);
  EXPECT_EQ(model.getPlayerLv(), 8);
  EXPECT_EQ(user.Lv, 5);
  model.updateHeroTable({{1, {.HeroId = 1, .Level = 8, .Exp = 700}}});
  EXPECT_EQ(std::tie(user.Lv, user.Exp), std::tuple(8, 700));
}

TEST_F(Heroes, OnlyUnlocksAfterTheLoginAreAnnouncedAndTaught) {
  std::vector<int> guides;
  signals.guideOutgrown.connect(*this, [&](int id) { guides.push_back(id); });
  login({}, 30);
  // The login at level 30 has announced nothing. Only what opens on the way to 35 reaches the
  // listener.
  model.updateHeroData({.HeroId = 1, .Level = 35});

  EXPECT_THAT(guides, ElementsAre(19, 26, 27, 28, 29, 30, 31, 32, 33));
  const auto& unlocks = OpenLevelNoticData::getInstance();
  EXPECT_EQ(unlocks.getStateByOpenLevelId(OPEN_LEVEL_TAG::ARMY), OPEN_STATE::HAD_OPEN);
  EXPECT_EQ(unlocks.getStateByOpenLevelId(OPEN_LEVEL_TAG::CARRIER), OPEN_STATE::WILL_NOTIC);
  EXPECT_EQ(unlocks.getStateByOpenLevelId(OPEN_LEVEL_TAG::FRIEND2), OPEN_STATE::NO_OPEN);
}

using Progress = ModelTest;

TEST_F(Progress, TheStageListIsTakenOnce) {
  model.updatePointData({1, 1, 9, 1, 1});
  EXPECT_FALSE(model.PointList);
  model.setPointData({{1, 2, 3, 4, 1}});
  model.setPointData({{2, 1, 1, 1, 1}});
  // The first list was kept and the second ignored. A single row can still change a stage that is
  // in the list, here from 1 to 2, whereas the update made before any list was dropped.
  model.updatePointData({1, 2, 3, 4, 2});
  EXPECT_EQ(model.findPoint(1, 2, 3, 4)->Level, 2);
  EXPECT_FALSE(model.findPoint(2, 1, 1, 1));
}

TEST_F(Progress, ChatPastTheReadMarkLightsTheDot) {
  user.UId = 5;
  FileHelper::setUserUid();
  FileHelper::setUserData({{{1, 10}}});
  // The read mark is 10, so a message numbered 10 counts as read and 12 does not. Fields that a
  // later update leaves out keep their value, as MailState does.
  model.updateState({.MailState = 1, .ChatWid = 10, .ChatAid = 99});
  EXPECT_EQ(model.StateList.ChatState, 0);
  model.updateState({.ChatWid = 12});
  EXPECT_EQ(model.StateList.ChatState, 1);
  model.updateState({.ChatState = 0});
  EXPECT_EQ(model.StateList.ChatState, 0);
  EXPECT_EQ(model.StateList.MailState, 1);
}

TEST_F(Progress, ANewNoticeComesRightAfterTheOneBeingScrolled) {
  for (const int id : {1, 2, 3}) model.addNewNotices({id});
  model.removeNewNotices(1);
  // The argument is a place in the queue counted from 1, not an Id. The queue was 1, 3, 2; the
  // first call took away its head, and now there is no third place, so nothing goes.
  model.removeNewNotices(3);
  EXPECT_THAT(model.getNewNotices(),
              ElementsAre(testing::Field(&ScrollNotice::Id, 3), testing::Field(&ScrollNotice::Id, 2)));
}

using Opponent = ModelTest;

TEST_F(Opponent, WearsOnlyItsOwnGoodsWhateverTheirLifetime) {
  OtherPlayMgr& other = OtherPlayMgr::getInstance();
  other.parserAllEquipsOrWeapons({wornRow(8, kRifle, 1, 102), wornRow(9, piece(9, SHOE), 1, 4)});
  other.parserOtherHeroInfo({.HeroId = 1, .Skill1 = 8, .WeaponPosi = "101,102,103"});

  // Starts a new opponent. The goods, the skill and the third open slot given above must not show
  // up in the next one.
  other.parserOtherUserInfo(1, 1);
  other.parserAllEquipsOrWeapons({wornRow(1, kRifle, 1, 101), wornRow(2, piece(7, DOWNCLOTH), 1, 3),
                                  wornRow(3, piece(7, HELMET), 1, 1, kExpired), bagRow(4, kSight)});
  other.parserOtherHeroInfo({.HeroId = 1, .WeaponPosi = "101,102"});
  const OwnedHero& rival = other.getHeroOtherInfo();
  // The expired helmet is still worn here, unlike on the player's own heroes, and the loose sight
  // in row 4 is not kept at all.
  EXPECT_THAT(ids(rival.useWeaponInfo), ElementsAre(1, 0, -1, -1, -1, -1));
  EXPECT_THAT(ids(rival.fashionCloth), ElementsAre(3, 0, 2, 0, 0, 0));
  EXPECT_EQ(rival.Skill1, 0);
  EXPECT_FALSE(other.findGoods(PackId{4}));
  EXPECT_EQ(CalMilPower::calHeroFinalLive(tables(), other.loadout()), 1200 * 1.5);  // a suit step and VIP 1
}

}  // namespace
}  // namespace dusk::test
