#include "ui/screen/CostCheck.h"

#include "core/GameMgr.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

bool refuse(ErrorCode code) {
  showError(code);
  return false;
}

}  // namespace

void showError(ErrorCode code) { GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(code)); }

bool checkCost(const Cost& cost) {
  if (cost.level > cost.heroLevel) return refuse(cost.levelError);
  if (cost.silver > DataHelper::countOwned(item::kSilver)) return refuse(ErrorCode::SilverShort);
  if (cost.gold > 0 && !DataHelper::checkIfGoldEnough(cost.gold)) return false;
  // The error of an item that runs short has the item's id.
  if (cost.itemCount > DataHelper::countOwned(cost.item)) return refuse(ErrorCode{raw(cost.item)});
  return true;
}

}  // namespace dusk
