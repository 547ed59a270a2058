#pragma once

#include <string>

#include "rules/tables/RewardRows.h"

namespace dusk {

class ListView;
class ImageView;

namespace ArmyLayerHelper {

// The member cap of an army level, and the contribution that it needs (-1 at the top).
int capOf(int level);
int expOf(int level);
// The name of a post, a row of `ArmyName`.
std::string postName(int dutyId);
// The user record's army follows the server's word: when it says otherwise, the record is asked for again.
void checkArmyId(bool hasArmy);
// Fills a list with the cells of an award group, copies of `model` (and of `weaponModel` for weapons); goods
// show their tooltip while pressed.
void fillAwards(ListView& list, int group, ImageView& model, ImageView* weaponModel);
// One award in a cell.
void fillCell(ImageView& cell, const AwardRow& award);

}  // namespace ArmyLayerHelper
}  // namespace dusk
