/*
 * Checks the commands for weapon and equipment boxes and for vehicles on a player whose bag, level
 * and silver the fixture sets. Tests put goods in the bag, send a command or take its refusal, and
 * compare the outcome with the stored goods or with costs read from the game's tables. Where
 * several things are missing at once, the expected error fixes which check comes first.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/formulas/VehicleCosts.h"
#include "rules/protocol/commands/Arsenal.h"
#include "rules/protocol/commands/Vehicles.h"
#include "support/ServerTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using enum ErrorCode;
using server::Call;

constexpr ItemId kLowWeaponBox{9};
constexpr ItemId kMiddleWeaponBox{10};
constexpr ItemId kLowEquipBox{12};
constexpr int kLowEquipRow = 1;
constexpr int kLowWeaponRow = 4;
constexpr ItemId kVehicleStone{18};
constexpr ItemId kIntensifyStone{19};
constexpr ItemId kTimedVehicle{16'501'001};  // the first, lent for a week

class ArsenalAndVehicles : public ServerTest {
 protected:
  // The expected item levels of 34 to 40 and the compounded vehicle's level rest on this level 40,
  // and the empty bag lets tests count just what they add.
  ArsenalAndVehicles() {
    edit([](Call& call) {
      emptyBag(call);
      call.player().raiseTo(kLeadHero, 40);
      call.player().user().Coin = 1'000'000;
    });
  }

  void setSilver(int silver) {
    edit([=](Call& call) { call.player().user().Coin = silver; });
  }
  // Adds single items until the cells are full, so the filler has to take up a cell of the given
  // type or the loop would not end.
  void fillBag(GoodsType type) {
    edit([=](Call& call) {
      const ItemId filler = type == GoodsType::WEAPON ? rifleItem(1) : helmetItem(1);
      while (call.player().cellsUsed(type) < call.player().capacity(type)) give(call, filler);
    });
  }
  // The result is held by value and outlives the call. Its type must be default constructible,
  // because it exists before edit runs the reader.
  template <class F>
  auto withTables(F read) {
    decltype(read(std::declval<const JsonMgr&>())) value{};
    edit([&](Call& call) { value = read(call.tables); });
    return value;
  }
};

TEST_F(ArsenalAndVehicles, ABoxGivesGoodsOfItsKindQualitiesAndLevels) {
  add(kLowWeaponBox, 300);
  add(kLowEquipBox, 300);
  std::set<int> qualities;
  for (int opened = 0; opened < 120; ++opened) {
    for (const int row : {kLowWeaponRow, kLowEquipRow}) {
      const PackRow goods = send(OpenArsenalBox{row}).NewItem.value();
      const EquipRow item = withTables([&](const JsonMgr& tables) { return tables.Equip.at(goods.ItemId); });
      EXPECT_EQ(item.Type, row == kLowWeaponRow ? GoodsType::WEAPON : GoodsType::EQUIP);
      EXPECT_THAT(item.Lv, testing::AllOf(testing::Ge(34), testing::Le(40)));
      EXPECT_EQ(item.Time, -1);
      if (row == kLowEquipRow) {
        EXPECT_LE(item.SubType, static_cast<int>(EQUIP_TYPE::SHOE));
      }
      qualities.insert(item.Quality);
      EXPECT_EQ(character().Pack.at(goods.Id).ItemId, goods.ItemId);
    }
    // Emptying the bag keeps the opened goods from filling it, but throws the boxes away too, so
    // both stacks are given again.
    edit([](Call& call) { emptyBag(call), give(call, kLowWeaponBox, 300), give(call, kLowEquipBox, 300); });
  }
  EXPECT_EQ(qualities, (std::set{1, 2, 3, 4}));
}

TEST_F(ArsenalAndVehicles, ABoxIsRefusedWithoutRoomOrBox) {
  // For a missing item the error code is that item's own id, here 9.
  EXPECT_EQ(refusal(OpenArsenalBox{kLowWeaponRow}), ErrorCode{raw(kLowWeaponBox)});
  EXPECT_EQ(refusal(OpenArsenalBox{7}), BadParameters);
  add(kLowWeaponBox);
  add(kLowEquipBox);
  fillBag(GoodsType::WEAPON);
  EXPECT_EQ(refusal(OpenArsenalBox{kLowWeaponRow}), WeaponBagFullForNew);
  fillBag(GoodsType::EQUIP);
  EXPECT_EQ(refusal(OpenArsenalBox{kLowEquipRow}), EquipBagFullForNew);
  EXPECT_EQ(held(kLowWeaponBox) + held(kLowEquipBox), 2);

  // The weapon bag is still full from above, yet the level is what answers: it is checked before
  // the room.
  edit([](Call& call) { call.player().user().Lv = 5; });
  EXPECT_EQ(refusal(OpenArsenalBox{kLowWeaponRow}), BadParameters);
}

TEST_F(ArsenalAndVehicles, AnExchangeTradesBoxesAndSilverAndAnswersEveryBoxStack) {
  add(kLowWeaponBox, 30);
  add(kLowEquipBox, 3);
  setSilver(500);
  const ExchangeBoxes::Reply reply = send(ExchangeBoxes{1});
  EXPECT_EQ(reply.Coin, 0);
  std::map<ItemId, int> stacks;
  for (const PackRow& row : reply.NewItems) stacks[row.ItemId] = row.Num.value();
  // Of 30 weapon boxes 25 went into one middle box, for 500 silver. The equipment boxes took no
  // part but are still listed.
  EXPECT_EQ(stacks, (std::map<ItemId, int>{{kLowWeaponBox, 5}, {kMiddleWeaponBox, 1}, {kLowEquipBox, 3}}));

  // Five boxes and no silver are left, and the boxes are named first; with 20 more there are 25
  // again, and the silver is what is missing.
  EXPECT_EQ(refusal(ExchangeBoxes{1}), ErrorCode{raw(kLowWeaponBox)});
  add(kLowWeaponBox, 20);
  EXPECT_EQ(refusal(ExchangeBoxes{1}), SilverShort);
  EXPECT_EQ(refusal(ExchangeBoxes{9}), BadParameters);
  EXPECT_EQ(held(kLowWeaponBox), 25);
}

TEST_F(ArsenalAndVehicles, ACompoundCostsTheUpgradesToThePlayersLevelAndMakesTheVehicleThere) {
  const CarryingRow recipe = withTables([](const JsonMgr& tables) { return tables.Carrying.at(1); });
  const int silver =
      withTables([](const JsonMgr& tables) { return VehicleCosts::compoundSilver(tables, 40); });
  add(recipe.ItemId, recipe.ItemNum + 4);

  const VehicleReply reply = send(CompoundVehicle{kVehicleItem});
  EXPECT_EQ(reply.ReNum, 4);
  EXPECT_EQ(reply.Coin, 1'000'000 - silver);
  const server::Goods vehicle = character().Pack.at(reply.Get.value().Id);
  EXPECT_EQ(std::pair(vehicle.ItemId, vehicle.Level), std::pair(kVehicleItem, 40));
  EXPECT_FALSE(vehicle.ExpiresAt);
}

TEST_F(ArsenalAndVehicles, ACompoundRepeatsTheScreensChecksWithSilverFirst) {
  const CarryingRow recipe = withTables([](const JsonMgr& tables) { return tables.Carrying.at(1); });
  EXPECT_EQ(refusal(CompoundVehicle{kTimedVehicle}), BadParameters);
  EXPECT_EQ(refusal(CompoundVehicle{helmetItem(1)}), BadParameters);
  // The recipe's goods are missing as well, so this shows that silver is checked before them; room
  // in the bag comes last.
  setSilver(0);
  EXPECT_EQ(refusal(CompoundVehicle{kVehicleItem}), SilverShort);
  setSilver(1'000'000);
  EXPECT_EQ(refusal(CompoundVehicle{kVehicleItem}), ErrorCode{raw(recipe.ItemId)});
  add(recipe.ItemId, recipe.ItemNum);
  fillBag(GoodsType::EQUIP);
  EXPECT_EQ(refusal(CompoundVehicle{kVehicleItem}), EquipBagFullForNew);
  EXPECT_EQ(held(recipe.ItemId), recipe.ItemNum);
}

TEST_F(ArsenalAndVehicles, UpgradingAndIntensifyingTakeTheirRowsCostsAndRepeatTheScreensChecks) {
  const PackId vehicle = add(kVehicleItem);
  const PackId timed = add(kTimedVehicle);
  const PackId helmet = add(helmetItem(1));
  edit([&](Call& call) {
    call.player().goods(vehicle).Level = 5;
    expireIn(call, timed, 0);
  });
  // The upgrade table is keyed by the level the vehicle has, row 5 paying for 5 to 6, while row 1
  // of the intensify table pays for reaching level 1.
  const CarryingCostRow step = withTables([](const JsonMgr& tables) { return tables.CarryingUpdate.at(5); });
  const CarryingCostRow cast = withTables([](const JsonMgr& tables) { return tables.CarryingCast.at(1); });
  // Exactly what one step takes: ReNum is 0 afterwards, and the cases below start without stones.
  add(kVehicleStone, step.Num);
  add(kIntensifyStone, cast.Num);

  const VehicleReply upgraded = send(UpgradeVehicle{vehicle});
  EXPECT_EQ(upgraded.Get->Level, 6);
  EXPECT_EQ(upgraded.ReNum, 0);
  EXPECT_EQ(upgraded.Coin, 1'000'000 - step.Silver);
  const VehicleReply intensified = send(IntensifyVehicle{vehicle});
  EXPECT_EQ(intensified.Get->IntensifyLv, 1);
  EXPECT_EQ(intensified.Coin, upgraded.Coin - cast.Silver);

  // Both cases short of stones also take the silver away, which shows that stones are checked
  // first, unlike in a compound.
  const struct {
    const char* what;
    std::function<void(Call&)> setUp;
    bool intensifies;
    PackId id;
    ErrorCode error;
  } cases[] = {
      {"foreign", {}, false, PackId{9999}, BadParameters},
      {"no vehicle", {}, true, helmet, BadParameters},
      {"run out", {}, false, timed, VehicleExpired},
      {"at the player's level", [&](Call& call) { call.player().goods(vehicle).Level = 40; }, false, vehicle,
       VehicleUpgradeAbovePlayer},
      {"stones and silver short", [](Call& call) { call.player().user().Coin = 0; }, false, vehicle,
       VehicleStonesShort},
      {"silver short", [](Call& call) { give(call, kVehicleStone, 500), call.player().user().Coin = 0; },
       false, vehicle, SilverShort},
      {"above the player", [&](Call& call) { call.player().goods(vehicle).Level = 41; }, true, vehicle,
       VehicleAbovePlayer},
      {"blood stones short", [](Call& call) { call.player().user().Coin = 0; }, true, vehicle,
       IntensifyStonesShort},
      {"fully intensified", [&](Call& call) { call.player().goods(vehicle).IntensifyLv = 10; }, true, vehicle,
       VehicleFullyIntensified},
  };
  // The order of the cases matters: the 500 stones given for the silver case are not taken back,
  // so the upgrade short of stones has to come before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edit([&](Call& call) {
      // Undoes what the previous case changed on the vehicle and the silver. Level 10 lies below
      // the player's 40 and passes both level checks.
      call.player().goods(vehicle).Level = 10;
      call.player().goods(vehicle).IntensifyLv = 1;
      call.player().user().Coin = 1'000'000;
      if (c.setUp) c.setUp(call);
    });
    EXPECT_EQ(c.intensifies ? refusal(IntensifyVehicle{c.id}) : refusal(UpgradeVehicle{c.id}), c.error);
  }
}

}  // namespace
}  // namespace dusk::test
