/*
 * Compares a cost with what the player has, one step at a time in the cost's own order. The first
 * step that fails ends the walk, so later steps neither run nor show a message.
 */
#include "ui/screen/CostCheck.h"

#include "core/GameMgr.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

// Returns false so that a check can end in `|| refuse(...)`, which shows the toast only if the
// comparison failed.
bool refuse(ErrorCode code) {
  showError(code);
  return false;
}

bool passes(const Cost& cost, CostStep step) {
  switch (step) {
    case CostStep::Level: return cost.level <= cost.heroLevel || refuse(cost.levelError);
    case CostStep::Silver:
      return cost.silver <= DataHelper::countOwned(item::kSilver) || refuse(ErrorCode::SilverShort);
    // A gold cost of zero or less passes without asking DataHelper.
    case CostStep::Gold: return cost.gold <= 0 || DataHelper::checkIfGoldEnough(cost.gold);
    // The error of an item that runs short has the item's id.
    case CostStep::Item:
      return cost.itemCount <= DataHelper::countOwned(cost.item) || refuse(ErrorCode{raw(cost.item)});
    case CostStep::Cap: return !cost.atCap || refuse(cost.capError);
  }
  return true;
}

}  // namespace

void showError(ErrorCode code) { GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(code)); }

bool checkCost(const Cost& cost) {
  for (const CostStep step : cost.order) {
    if (!passes(cost, step)) return false;
  }
  return true;
}

}  // namespace dusk
