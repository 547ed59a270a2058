/*
 * Plays the arsenal through its screen, from the backpack and straight from the hub, and holds
 * what the player sees against the client's own data. The fixture's steps lean on the inherited
 * tap, which waits a second, so each check runs after the reply has been worked in. The first test
 * carries one stock of boxes and coins through every step, so its numbers depend on that order; it
 * ends by logging in again and comparing belongings.
 */
#include "engine/widget/Widget.h"
#include "journeys/BackpackJourney.h"
#include "player/DataHelper.h"
#include "rules/protocol/commands/Arsenal.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::SizeIs;

constexpr int kLowExchange = 1;

class ArsenalJourney : public BackpackJourney {
 protected:
  // An entry that is missing and one whose Num is 0 both count as 0, so a used-up box reads the
  // same either way.
  int held(ItemId item) const {
    const auto owned = DataHelper::getGoodsInfoByItemId(item);
    return owned ? owned->Num : 0;
  }
  static bool backpackShows() {
    return Data::getInstance().mScene->childByName("BackpageLayer")->isVisible();
  }
  void openTier(const std::string& tier) {
    tap(tier + "/open_Button");
    play({"until get_Panel 5", "wait 0.5"});
    // The panel of the goods holds the screen until the player has seen them.
    EXPECT_FALSE(sees("Button_return"));
    // Taps the covered return button on purpose: the panel must still stand a second later, and
    // only confirm_Button is used to close it.
    pilot().tap(node("Button_return"));
    play("wait 1");
    EXPECT_TRUE(sees("get_Panel"));
    tap("confirm_Button");
  }
};

TEST_F(ArsenalJourney, OpensBoxesFromTheBackpackAndTheArsenalAndTradesThem) {
  openBackpack(12, [](Call& call) {
    give(call, kWeaponBoxes[0], 27);
    give(call, kEquipBoxes[0], 1);
    call.player().user().Coin = 800;
  });
  tap("propBtn_Image");
  tap("prop_PageView/propModel1_Image");
  tap("equip_Button");
  play({"until MunitionsLayer", "wait 1"});
  EXPECT_FALSE(backpackShows());

  const int weapons = PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON);
  openTier("low_Image");
  EXPECT_EQ(PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON), weapons + 1);
  EXPECT_EQ(held(kWeaponBoxes[0]), 26);

  tap("equip_Image");
  openTier("low_Image");
  EXPECT_EQ(held(kEquipBoxes[0]), 0);
  EXPECT_FALSE(dynamic_cast<Widget&>(node("low_Image/open_Button")).isEnabled());

  tap("other_Image");
  tap(fmt::format("exchangeCell{}_Image/exchange_Button", kLowExchange));
  // One exchange turns 25 boxes and 500 coins into a box of the next tier: 26 - 25 = 1 and 800 -
  // 500 = 300. Neither remainder pays for a second one, so the button is disabled.
  EXPECT_EQ(held(kWeaponBoxes[0]), 1);
  EXPECT_EQ(held(kWeaponBoxes[1]), 1);
  EXPECT_EQ(Data::getInstance().getUserData().Coin, 300);
  EXPECT_FALSE(dynamic_cast<Widget&>(node(fmt::format("exchangeCell{}_Image/exchange_Button", kLowExchange)))
                   .isEnabled());
  tap("blackMarket_Image");
  EXPECT_THAT(sent(OpenArsenalBox::kCommand), SizeIs(2));

  // Leaving while the box is still shaking: the goods are in the bag all the same.
  tap("weapon_Image");
  // Counted anew, since the first opening already added a weapon. The exchange left one box, and
  // this uses it.
  const int before = PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON);
  play({"tap low_Image/open_Button", "wait 0.2", "tap Button_return", "wait 1"});
  EXPECT_FALSE(sees("MunitionsLayer"));
  EXPECT_EQ(PlayMgr::getInstance().getEquipNum(GoodsType::WEAPON), before + 1);
  EXPECT_TRUE(backpackShows());
  expectSameAfterLogin();
}

// A reply that names no goods has nothing to show, and must not leave the screen locked.
TEST_F(ArsenalJourney, AnOpeningThatBringsNothingLeavesTheScreenFree) {
  useFaultyNetwork();
  enterHub(12, [](Call& call) { give(call, kWeaponBoxes[0], 2); });
  play({"open Arsenal", "wait 1"});
  // Set after the login and the opening of the screen, so that it meets the reply to the tap
  // below.
  network->replaceReply(ReplyEnvelope::success({}).toBody());
  tap("low_Image/open_Button");
  EXPECT_FALSE(sees("get_Panel"));
  EXPECT_EQ(held(kWeaponBoxes[0]), 1);
  for (const char* free : {"low_Image/open_Button", "equip_Image"}) {
    EXPECT_TRUE(dynamic_cast<Widget&>(node(free)).isTouchEnabled()) << free;
  }
}

}  // namespace
}  // namespace dusk::test
