/*
 * Checks the lists of the vehicle screen and the checks made before a vehicle is compounded,
 * upgraded or intensified. A test stocks the account inside the login callback and keeps the pack
 * ids it gets. After the login it either compares the order of those ids in the parser's list, or
 * runs a check and reads the toast that tells why it failed. Changes made to the account later
 * reach the client only with another login.
 */
#include <gmock/gmock.h>

#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/VehicleCosts.h"
#include "screens/carrier/CarrierLayerDataParser.h"
#include "screens/carrier/CarrierLayerHelper.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::ElementsAre;

constexpr int kLevel = 45;
constexpr ItemId kLongVehicle = kVehicleItem;              // the first model, never expires
constexpr ItemId kOtherVehicle{raw(kVehicleItem) + 1};     // the second model
constexpr ItemId kTimedVehicle{raw(kVehicleItem) + 1000};  // the first, lent for a week
// The raw number of this item also serves as the error code when compounding is refused for want
// of it.
constexpr ItemId kRaiderParts{1000};

class VehicleModel : public GameTest {
 protected:
  void loginWith(const std::function<void(Call&)>& stock) {
    loginWithBag([&](Call& call) {
      call.player().raiseTo(kLeadHero, kLevel);
      for (const int partner : {2, 3}) {
        // A partner who is already there is not added again and keeps his level. Both are in place
        // before the test's own stock runs, so that may dress them at once.
        if (!call.player().character().Heroes.contains(partner)) call.player().addHero(partner, kLevel);
      }
      stock(call);
    });
  }
  static PackId vehicle(Call& call, ItemId item, int level, int intensify = 0) {
    const PackId id = give(call, item);
    call.player().goods(id).Level = level;
    call.player().goods(id).IntensifyLv = intensify;
    return id;
  }
  // The toast of a check that fails; "" when it passes.
  template <class Check>
  std::string refusal(Check check) {
    // The toast is read only after a failed check, so a message left from an earlier one cannot be
    // taken for a refusal.
    return check() ? "" : toast();
  }
  static std::string textOf(ErrorCode code) { return DataJsonHelper::getErrorTextById(code); }
};

TEST_F(VehicleModel, TheOwnedListHasTheHeroesVehiclesInTheirOrderThenTheBagsHighestFirst) {
  PackId lead{}, partner{}, high{}, intensified{}, lowItem{}, highItem{};
  loginWith([&](Call& call) {
    // The goods are given in another order than the one expected, so the list cannot pass by just
    // following the bag.
    partner = vehicle(call, kTimedVehicle, 1);
    call.player().wear(3, partner);
    expireIn(call, partner, 0);
    lead = vehicle(call, kLongVehicle, 2);
    call.player().wear(kLeadHero, lead);
    highItem = vehicle(call, kOtherVehicle, 5, 2);
    high = vehicle(call, kLongVehicle, 7);
    lowItem = vehicle(call, kLongVehicle, 5, 2);
    intensified = vehicle(call, kOtherVehicle, 5, 3);
  });
  PlayMgr::getInstance().takeOffExpiredGoods();
  CarrierLayerDataParser lists;
  lists.parserUpgradeOrIntensifyIdArray();
  // The partner's vehicle has expired and is only level 1, yet it stays ahead of the bag. There
  // level 7 leads, then level 5 with intensify 3; the two at 5 and 2 tie, and the lower item id
  // goes first.
  EXPECT_THAT(lists.getUpgradeOrIntensifyIdArray(),
              ElementsAre(lead, partner, high, intensified, lowItem, highItem));

  lists.parserCompoundItemIdArray();
  const auto& models = lists.getCompoundItemIdArray();
  EXPECT_EQ(models.size(), 6u);
  EXPECT_EQ(models.front(), kLongVehicle);
  // A timed variant is no model of its own, so it is not offered for compounding.
  EXPECT_EQ(std::ranges::count(models, kTimedVehicle), 0);
}

TEST_F(VehicleModel, EachCheckTellsOfOneShortfallInItsOwnOrder) {
  PackId low{}, top{}, full{}, timed{};
  loginWith([&](Call& call) {
    low = vehicle(call, kLongVehicle, 10);
    top = vehicle(call, kLongVehicle, kLevel);
    full = vehicle(call, kLongVehicle, 10, VehicleCosts::kMostIntensify);
    timed = expireIn(call, vehicle(call, kTimedVehicle, 10), 0);
    call.player().user().Coin = 0;
  });
  // The timed vehicle was given with no time left; one more second makes it count as expired.
  PlayMgr::getInstance().ageGoods(1);
  using namespace CarrierLayerHelper;
  // Silver and raider parts are both missing, and the silver is named first. For the vehicles
  // below, the level limit, the full intensify level and the expiry each come before the missing
  // stones.
  EXPECT_EQ(refusal([&] { return checkIfCanCompound(kLongVehicle); }), textOf(ErrorCode::SilverShort));
  EXPECT_EQ(refusal([&] { return checkIfCanUpgrade(low); }), textOf(ErrorCode::VehicleStonesShort));
  EXPECT_EQ(refusal([&] { return checkIfCanIntensify(low); }), textOf(ErrorCode::IntensifyStonesShort));
  EXPECT_EQ(refusal([&] { return checkIfCanUpgrade(top); }), textOf(ErrorCode::VehicleUpgradeAbovePlayer));
  EXPECT_EQ(refusal([&] { return checkIfCanIntensify(full); }), "已强化到最高级！");
  EXPECT_EQ(refusal([&] { return checkIfCanUpgrade(timed); }), "载具已过期！");

  editAccount([](Call& call) {
    call.player().user().Coin = 10'000'000;
    give(call, item::kVehicleStone, 999);
    give(call, item::kIntensifyStone, 999);
  });
  login();
  // With silver in hand the same check gets as far as the parts.
  EXPECT_EQ(refusal([&] { return checkIfCanCompound(kLongVehicle); }), textOf(ErrorCode{raw(kRaiderParts)}));
  EXPECT_EQ(refusal([&] { return checkIfCanUpgrade(low); }), "");
  EXPECT_EQ(refusal([&] { return checkIfCanIntensify(top); }), "");
  // At level 45, equal to the player's, the check just passed; one level more makes it fail.
  PlayMgr::getInstance().updatePackValue({.Id = top, .Level = kLevel + 1});
  EXPECT_EQ(refusal([&] { return checkIfCanIntensify(top); }), textOf(ErrorCode::VehicleAbovePlayer));
}

}  // namespace
}  // namespace dusk::test
