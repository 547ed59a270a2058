/*
 * Takes a level 40 player from building a vehicle out of parts, through raising, intensifying and
 * wearing an older one, to driving that one in a won battle. The edit in enterHub stocks the
 * account; after it the vehicle changes only through what the player taps. The steps build on each
 * other: the level gained at the workshop is expected again in the battle.
 */
#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "engine/widget/Widget.h"
#include "journeys/BackpackJourney.h"
#include "player/DataHelper.h"
#include "rules/protocol/commands/Vehicles.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::SizeIs;

constexpr ItemId kRaiderParts{1000};
constexpr int kLevel = 40;
constexpr int kOldLevel = 30;

class VehiclesJourney : public BackpackJourney {
 protected:
  static const GoodsRecord& goods(PackId id) { return *PlayMgr::getInstance().getEquipIdData(id); }
};

TEST_F(VehiclesJourney, BuildsImprovesWearsAndDrivesAVehicle) {
  PackId old{};
  enterHub(kLevel, [&](Call& call) {
    // Exactly the parts that one build costs, so none may be left after it.
    give(call, kRaiderParts, call.tables.Carrying.at(1).ItemNum);
    give(call, item::kVehicleStone, 500);
    give(call, item::kIntensifyStone, 10);
    old = give(call, kVehicleItem);
    call.player().goods(old).Level = kOldLevel;
    call.player().user().Coin = 2'000'000;
  });
  tap("Button_zaiju");
  play({"until CarrierLayer", "wait 1"});
  tap("handle_Button");
  EXPECT_EQ(DataHelper::countOwned(kRaiderParts), 0);
  EXPECT_THAT(sent(CompoundVehicle::kCommand), SizeIs(1));

  tap("upGradeBtn_Image");
  tap("handle_Button");
  play("wait 1");
  EXPECT_EQ(goods(old).Level, kOldLevel + 1);
  tap("intensifyBtn_Image");
  tap("handle_Button");
  play("wait 1");
  EXPECT_EQ(goods(old).IntensifyLv, 1);
  // The change of guns plays on track 2 over the idle of track 1, and the second gun stays run up.
  const auto preview = [this] { return figureIn("rightCenter_Image"); };
  // The bone's height at rest is the yardstick for both changes of guns: the first must bring it
  // back to within 2, the second must leave it more than 5 higher.
  const float resting = preview()->bonePosition("mount").y;
  tap("changeWeapon_Button");
  EXPECT_EQ(preview()->currentAnimation(1), "idle");
  EXPECT_NEAR(preview()->bonePosition("mount").y, resting, 2);
  tap("changeWeapon_Button");
  EXPECT_EQ(preview()->currentAnimation(1), "idle");
  EXPECT_GT(preview()->bonePosition("mount").y, resting + 5);

  tap("Button_return");
  tap("Button_pack");
  tap("equipBtn_Image");
  play({"wait 1"});
  const std::string improved = "equip_PageView/equipModel2_Image";
  // Makes sure that this cell holds the improved vehicle and not the newly built one.
  ASSERT_EQ(goodsIn(improved), old);
  tap(improved);
  tap("equip_Button");
  EXPECT_EQ(hero().fashionCloth[EQUIP_TYPE::PROTECTCLOTH], old);
  // The show of the power that it brought holds the screen until a tap.
  skipShow();
  tap("Button_return");
  expectSameAfterLogin();

  play({"battle 17", "wait 2"});
  const Hero& rider = *GameTools::getInstance().getHero();
  // The rider's vehicle must enter the battle with the upgraded level, 31, not the 30 it was given
  // with.
  EXPECT_EQ(rider.data->cardData.value().level, kOldLevel + 1);
  play({"tap zaiju_btn", "wait 1"});
  EXPECT_TRUE(GameTools::getInstance().getHero()->isCard);
  EXPECT_EQ(play("fight 60")["result"], "win");
}

}  // namespace
}  // namespace dusk::test
