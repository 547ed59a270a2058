/*
 * Makes vehicles, raises their level and intensifies them, each for a material and silver. A
 * vehicle is an equip item in the player's goods, and the handlers change it in place through a
 * reference. Each handler checks that the feature is open and that its own limits hold, then
 * spends, then changes the vehicle. All of them end in the same reply, built from what the player
 * holds afterwards.
 */
#include "rules/protocol/commands/Vehicles.h"

#include "rules/formulas/VehicleCosts.h"
#include "rules/formulas/WorkshopCosts.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

using namespace VehicleCosts;
using WorkshopCosts::vehicleIntensifyCost;
using WorkshopCosts::vehicleUpgradeCost;

// Refuses goods that are not the player's, or no vehicle, or run out.
Goods& ownVehicle(Call& call, const Player& player, PackId id) {
  Goods& vehicle = player.goods(id);
  const EquipRow& item = player.itemOf(vehicle);
  require(item.Type == GoodsType::EQUIP && item.SubType == static_cast<int>(EQUIP_TYPE::PROTECTCLOTH));
  require(!vehicle.ExpiresAt || *vehicle.ExpiresAt > call.now, ErrorCode::VehicleExpired);
  return vehicle;
}

// A material whose shortage has the material's own code, whatever its id.
void spendMaterial(Player& player, ItemId material, int count) {
  // The material's id doubles as the error code, so the shortage is checked here, ahead of the
  // spending.
  require(player.held(material) >= count, ErrorCode{raw(material)});
  player.spend(material, count);
}

// Call it after spending and after changing the vehicle: it reads the remaining amounts and the
// vehicle's row as they are now.
VehicleReply answer(const Player& player, ItemId material, const Goods& vehicle) {
  return {.ReNum = player.held(material), .Coin = player.held(item::kSilver), .Get = player.rowOf(vehicle)};
}

VehicleReply compound(Call& call, const CompoundVehicle& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::CARRIER));
  const EquipRow& model = required(call.tables.Equip.find(request.Id));
  require(isCompoundable(call.tables, model));
  const CarryingRow& recipe = call.tables.Carrying.at(model.ProId);
  // One free cell is enough, since a single vehicle is granted; it is checked before anything is
  // spent.
  require(player.cellsUsed(GoodsType::EQUIP) < player.capacity(GoodsType::EQUIP),
          ErrorCode::EquipBagFullForNew);

  const int level = player.user().Lv;
  player.spend(item::kSilver, compoundSilver(call.tables, level));
  spendMaterial(player, recipe.ItemId, recipe.ItemNum);
  // The grant reports what it added; the id of its first entry leads to the stored goods, which
  // can then be changed.
  Goods& vehicle = player.goods(player.grant(model.Id, 1).front().Id);
  // A new vehicle starts at the player's own level, so it cannot be upgraded until the player
  // gains one: made at level 30, it would need 31 <= 30.
  vehicle.Level = level;
  return answer(player, recipe.ItemId, vehicle);
}

VehicleReply upgrade(Call& call, const UpgradeVehicle& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::CARRIER));
  Goods& vehicle = ownVehicle(call, player, request.Id);
  // The price goes by the level before the upgrade; a level without a cost row is refused.
  const CarryingCostRow& cost = required(vehicleUpgradeCost(call.tables, vehicle.Level));
  require(vehicle.Level + 1 <= player.user().Lv, ErrorCode::VehicleUpgradeAbovePlayer);
  spendMaterial(player, cost.ItemId, cost.Num);
  player.spend(item::kSilver, cost.Silver);
  ++vehicle.Level;
  return answer(player, cost.ItemId, vehicle);
}

VehicleReply intensify(Call& call, const IntensifyVehicle& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::CARRIER));
  Goods& vehicle = ownVehicle(call, player, request.Id);
  require(vehicle.IntensifyLv < kMostIntensify, ErrorCode::VehicleFullyIntensified);
  // Intensity below the cap may still have no cost row, and that gives the same error as the cap.
  const CarryingCostRow& cost =
      required(vehicleIntensifyCost(call.tables, vehicle.IntensifyLv), ErrorCode::VehicleFullyIntensified);
  // Equal levels pass here, unlike in an upgrade, because intensifying leaves the vehicle's level
  // as it is.
  require(vehicle.Level <= player.user().Lv, ErrorCode::VehicleAbovePlayer);
  spendMaterial(player, cost.ItemId, cost.Num);
  player.spend(item::kSilver, cost.Silver);
  ++vehicle.IntensifyLv;
  return answer(player, cost.ItemId, vehicle);
}

}  // namespace

void addVehiclesFeature(Handlers& handlers) {
  handlers.add(compound);
  handlers.add(upgrade);
  handlers.add(intensify);
}

}  // namespace dusk::server
