/*
 * Decides whether a vehicle can be compounded, upgraded or intensified, and builds the flash for
 * an upgrade. A check first finds its recipe, or its vehicle and then the cost row, and answers
 * false when one is missing. With `toast` on, the full price goes through checkCost; with it off,
 * a shorter comparison answers without a message. The checks read the player's state and spend
 * nothing.
 */
#include "screens/carrier/CarrierLayerHelper.h"

#include "core/effects/ActionUtil.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Log.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/VehicleCosts.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/tables/JsonMgr.h"
#include "ui/screen/CostCheck.h"

namespace dusk::CarrierLayerHelper {
namespace {

constexpr int kFlashFrames = 13;
constexpr Seconds kFlashFrameTime = 0.04;

int playerLevel() { return PlayMgr::getInstance().getPlayerLv(); }

// A vehicle that can still be improved: it exists and has not run out.
const GoodsRecord* improvable(PackId id, bool toast) {
  // A missing vehicle is logged whatever `toast` says, while a run-out one is reported to the
  // player if `toast` is set.
  const GoodsRecord* vehicle = PlayMgr::getInstance().getEquipIdData(id);
  if (!vehicle) {
    log::info("no vehicle with pack id {}", raw(id));
    return nullptr;
  }
  if (vehicle->ExistTime == kExpired) {
    if (toast) showError(ErrorCode::VehicleExpired);
    return nullptr;
  }
  return vehicle;
}

bool hasRoomForOne() {
  // An absent box count is taken as 0, which refuses. With 50 boxes, 49 pieces pass and 50 do not.
  if (PlayMgr::getInstance().getEquipNum(GoodsType::EQUIP) <
      Data::getInstance().getBoxNum(GoodsType::EQUIP).value_or(0)) {
    return true;
  }
  showError(ErrorCode::EquipBagFullForNew);
  return false;
}

}  // namespace

bool checkIfCanCompound(ItemId model, bool toast) {
  const CarryingRow* recipe = VehicleCosts::modelOf(tables(), model);
  if (!recipe) {
    log::info("no vehicle row for item {}", raw(model));
    return false;
  }
  // The quiet answer covers silver and material but not room in the bag.
  if (!toast) {
    return DataHelper::countOwned(item::kSilver) >= VehicleCosts::compoundSilver(tables(), playerLevel()) &&
           DataHelper::countOwned(recipe->ItemId) >= recipe->ItemNum;
  }
  // The bag is looked at after the cost has passed, so a player short of both sees one message.
  return checkCost({.silver = VehicleCosts::compoundSilver(tables(), playerLevel()),
                    .item = recipe->ItemId,
                    .itemCount = recipe->ItemNum}) &&
         hasRoomForOne();
}

bool checkIfCanUpgrade(PackId id, bool toast) {
  const GoodsRecord* vehicle = improvable(id, toast);
  if (!vehicle) return false;
  const CarryingCostRow* cost = WorkshopCosts::vehicleUpgradeCost(tables(), vehicle->Level);
  if (!cost) {
    log::info("no vehicle upgrade from level {}", vehicle->Level);
    return false;
  }
  // The level compared is the one the upgrade leads to: a vehicle at 29 needs a player of 30. An
  // ItemId of -1 means no material, so its count is forced to 0.
  const Cost check{.level = vehicle->Level + 1,
                   .heroLevel = playerLevel(),
                   .levelError = ErrorCode::VehicleUpgradeAbovePlayer,
                   .silver = cost->Silver,
                   .item = cost->ItemId,
                   .itemCount = cost->ItemId == ItemId{-1} ? 0 : cost->Num,
                   .order = kMaterialBeforeSilver};
  // Quietly, the level alone decides; silver and material are not compared.
  return toast ? checkCost(check) : check.level <= check.heroLevel;
}

bool checkIfCanIntensify(PackId id, bool toast) {
  const GoodsRecord* vehicle = improvable(id, toast);
  if (!vehicle) return false;
  // Tested before the cost lookup, so that a finished vehicle gets its own message.
  if (vehicle->IntensifyLv >= VehicleCosts::kMostIntensify) {
    if (toast) showError(ErrorCode::VehicleFullyIntensified);
    return false;
  }
  const CarryingCostRow* cost = WorkshopCosts::vehicleIntensifyCost(tables(), vehicle->IntensifyLv);
  if (!cost) {
    log::info("no vehicle intensify step after {}", vehicle->IntensifyLv);
    return false;
  }
  // Intensifying leaves the level alone, so the vehicle's present level is compared, without the
  // upgrade's + 1.
  const Cost check{.level = vehicle->Level,
                   .heroLevel = playerLevel(),
                   .levelError = ErrorCode::VehicleAbovePlayer,
                   .silver = cost->Silver,
                   .item = cost->ItemId,
                   .itemCount = cost->Num,
                   .order = kMaterialBeforeSilver};
  return toast ? checkCost(check) : check.level <= check.heroLevel;
}

Owned<Sprite> createUpgradeEffect(std::function<void()> onDone) {
  // 13 frames of 0.04 seconds last 0.52 seconds.
  return ActionUtil::SequenceFrame({}, "carrierUpdateEffect%d_actionFile.png", kFlashFrames, kFlashFrameTime,
                                   {.loop = false, .onDone = std::move(onDone)});
}

}  // namespace dusk::CarrierLayerHelper
