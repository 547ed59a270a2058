/*
 * Looks up the limits and post names of an army, brings the stored user data into line with the
 * player's membership, and fills reward cells for the army screens. The lookups answer unknown ids
 * with a fallback value, so callers can print the result without a check.
 */
#include "screens/army/ArmyLayerHelper.h"

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"

namespace dusk::ArmyLayerHelper {

int capOf(int level) {
  const ArmyLevelRow* row = tables().Army.find(level);
  return row ? row->Num : 0;
}

int expOf(int level) {
  const ArmyLevelRow* row = tables().Army.find(level);
  // A level without a row gives -1, which cannot be mistaken for a requirement of 0.
  return row ? row->Exp : -1;
}

std::string postName(int dutyId) {
  const ArmyNameRow* row = tables().ArmyName.find(dutyId);
  return row ? row->Name : "";
}

void checkArmyId(bool hasArmy) {
  // Fetches only when the two disagree: id 0 though an army is expected, or another id though none
  // is.
  if ((Data::getInstance().userList.ArmyId != 0) != hasArmy) Data::getInstance().getUserHttp();
}

void fillAwards(ListView& list, int group, ImageView& model, ImageView* weaponModel) {
  list.removeAllItems();
  list.setScrollBarEnabled(false);
  for (const AwardRow& award : DataJsonHelper::getAwardListById(group)) {
    // A weapon gets its own model only if the caller passed one. Awards with an id of 0 or below
    // are not looked up as goods and use the common model.
    const bool weapon = weaponModel && award.Item > ItemId{0} &&
                        DataJsonHelper::getGoodsTypeByItemId(award.Item) == GoodsType::WEAPON;
    ImageView& cell = list.pushBack(clone(weapon ? *weaponModel : model));
    fillCell(cell, award);
  }
}

void fillCell(ImageView& cell, const AwardRow& award) {
  cell.setVisible(true);
  DataHelper::reloadRewardCell(cell, award.Item, award.Num);
  // Awards without a positive item id get no description on pressing.
  if (award.Item > ItemId{0}) PropDescLayer::showWhilePressed(cell, award.Item);
}

}  // namespace dusk::ArmyLayerHelper
