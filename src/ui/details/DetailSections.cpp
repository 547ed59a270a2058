/*
 * Turns goods records into groups of rows appended to an InfoColumn: attributes, suit pieces with
 * their bonus steps, special attributes and skills. Data comes from PlayMgr and the lookup
 * helpers, and nothing is kept between calls. Rows land in the order of the calls, so the caller
 * decides how a panel reads from top to bottom.
 */
#include "ui/details/DetailSections.h"

#include <fmt/core.h>

#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"

namespace dusk::BackpageHelper {
namespace {

Color greenIf(bool isMet) { return isMet ? TextColor::green : kWhite; }

// The hero who wears the piece and has an active suit, or null. Unless any suit will do, the piece must
// belong to it.
const HeroRecord* suitWearer(const GoodsRecord& piece, SuitView view) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(piece.HeroId);
  // Without a positive suit id and step number the hero has no active suit, and the piece is then
  // treated as if nobody wore it.
  if (!hero || hero->SuitList.OrderNum <= 0 || hero->SuitList.Id <= 0) return nullptr;
  return view == SuitView::WearersSuit || hero->SuitList.Id == piece.SuitId ? hero : nullptr;
}

// Null unless the slot holds a piece of the hero's active suit.
const GoodsRecord* suitPieceIn(const HeroRecord& hero, EQUIP_TYPE slot) {
  const GoodsRecord* worn = PlayMgr::getInstance().getEquipIdData(hero.fashionCloth[slot]);
  // An empty slot and a piece of another suit both give null, so callers can use the result as a
  // plain "held" test.
  return worn && worn->SuitId == hero.SuitList.Id ? worn : nullptr;
}

// Suit names are looked up by item, not by suit, so one worn piece has to stand for the whole
// active suit. The first match in the order of kBodySlots will do.
ItemId firstSuitItem(const HeroRecord& hero) {
  for (const EQUIP_TYPE slot : kBodySlots) {
    if (const GoodsRecord* worn = suitPieceIn(hero, slot)) return worn->ItemId;
  }
  return {};
}

}  // namespace

std::vector<AttributeLine> listAttributeLines(const GoodsRecord& goods, int heroId) {
  if (goods.isWeapon()) {
    // A weapon without a power result is listed with default values instead of being left out.
    return DataHelper::listWeaponValues(
        PlayMgr::getInstance().getWeaponMilPowerById(goods.Id, heroId).value_or(WeaponValues{}));
  }
  std::vector<AttributeLine> lines;
  for (const DataHelper::Attribute& attribute :
       goods.isVehicle() ? DataHelper::getCarrierPropertyByProId(goods.ProId)
                         : DataHelper::getEquipOrWeaponPropertyByProIdAndLv(goods.ProId, goods.Level)) {
    // Colour also tells flat from percent attributes here: yellow for percent, white for flat.
    lines.push_back({attribute, DataHelper::ifPropertyPercent(attribute.name) ? TextColor::yellow : kWhite});
  }
  return lines;
}

void addAttributeRow(InfoColumn& column, const AttributeLine& line, COMPARE_TAG arrow) {
  column.addProperInfo({std::string(ATTR_NAME(line.attribute.name)), line.color},
                       {line.attribute.text(), line.color}, arrow);
}

void addSuitSection(InfoColumn& column, const GoodsRecord& piece, SuitView view) {
  const HeroRecord* wearer = suitWearer(piece, view);
  auto names = DataJsonHelper::getSuitNameListByItemId(wearer ? firstSuitItem(*wearer) : piece.ItemId);
  // No names means no suit to show, so the section ends before any title or row is added.
  if (names.empty()) return;

  column.addPropertyTitle(names[EQUIP_TYPE::EQUIP_SUIT]);
  for (const EQUIP_TYPE slot : kBodySlots) {
    // Without a wearer the piece can vouch only for itself, so just its own slot is green.
    const bool isHeld = wearer ? suitPieceIn(*wearer, slot) != nullptr : slot == piece.equipType();
    column.addProperInfo({names[slot], greenIf(isHeld)});
  }
  for (const SuitIdRow* step :
       DataJsonHelper::getSuitListBySuitId(wearer ? wearer->SuitList.Id : piece.SuitId)) {
    // Order is one less than the number in the title: a step with Order 1 reads "(2)". The
    // comparison below uses the raw Order, so that step is green from an OrderNum of 1.
    column.addPropertyTitle(
        fmt::format("{}{}级属性({})", DataHelper::QUALITY_TO_NAME[piece.Quality], piece.Lv, step->Order + 1),
        QUALITY_TO_ATTR_COLOR[piece.Quality]);
    // With no wearer the bonus steps are all white, even though the piece's own slot above is
    // green.
    const Color color = greenIf(wearer && wearer->SuitList.OrderNum >= step->Order);
    for (const DataHelper::Attribute& attribute : DataHelper::listAttributes(*step)) {
      addAttributeRow(column, {attribute, color});
    }
  }
}

void addSpecialsSection(InfoColumn& column, const std::vector<int>& specialIds) {
  if (!specialIds.empty()) column.addPropertyTitle("special_attr");
  for (const int id : specialIds) column.addProperInfo({createSpecailPropertyStrByType(id)});
}

void addSkillsSection(InfoColumn& column, const std::vector<std::string>& descriptions) {
  if (!descriptions.empty()) column.addPropertyTitle("skill");
  for (const std::string& description : descriptions) column.addSkillDesc(description);
}

void addSpecialsAndSkills(InfoColumn& column, const GoodsRecord& weapon) {
  std::vector<int> specials;
  // Ids of zero or less are dropped before the lists are handed on. Otherwise a weapon without
  // specials would still get their title, as the list would not be empty.
  for (const int id : weapon.specials()) {
    if (id > 0) specials.push_back(id);
  }
  std::vector<std::string> skills;
  for (const int id : weapon.skills()) {
    if (id > 0) skills.push_back(DataHelper::describeSkill(id));
  }
  addSpecialsSection(column, specials);
  addSkillsSection(column, skills);
}

}  // namespace dusk::BackpageHelper
