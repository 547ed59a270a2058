/*
 * Turns ids into table rows, texts and picture paths. Most item questions go through
 * getGoodsInfoByItemId and choose their own answer when it finds no row. Icon names are built from
 * a number and then checked, by frameOrLocked for frames in a sheet and by
 * getGoodsBigIconPathByItemId for files, so that a missing picture shows as a lock. Suit questions
 * combine the bonus steps with the table of pieces. Functions that return pointers hand out rows
 * of the tables themselves, not copies.
 */
#include "player/DataJsonHelper.h"

#include <fmt/format.h>

#include "core/global/DebugLog.h"
#include "core/request/ErrorText.h"
#include "core/state/Tables.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "player/items/Vocabulary.h"
#include "rules/formulas/OwnedGoods.h"
#include "rules/formulas/Suit.h"

namespace dusk::DataJsonHelper {
namespace {

// Caps the list of getSuitListBySuitId, but not the count of getMaxOrderNumById.
constexpr std::size_t kMaxSuitSteps = 3;

// The frame cache loads the sheet that holds the frame.
std::string frameOrLocked(std::string name) {
  // A missing picture is logged and replaced, so callers need no check of their own.
  if (FrameCache::getInstance().find(name)) return name;
  log::warn("no icon {}", name);
  return "locked.png";
}

// Empty for goods that the table lacks.
std::string pictureNumber(ItemId item) {
  // An id of 0 or less is its own picture number, without a look at the table: -1 gives "-1".
  // Other items use PathId, which several items may share.
  if (raw(item) <= 0) return std::to_string(raw(item));
  const EquipRow* row = getGoodsInfoByItemId(item);
  return row ? std::to_string(row->PathId) : "";
}

}  // namespace

const EquipRow* getGoodsInfoByItemId(ItemId item) { return findItem(tables(), item); }

GoodsType getGoodsTypeByItemId(ItemId item) {
  const EquipRow* row = getGoodsInfoByItemId(item);
  return row ? row->Type : GoodsType::INVALID;
}

int getGoodsQualityByItemId(ItemId item) {
  const EquipRow* row = getGoodsInfoByItemId(item);
  return row ? row->Quality : 1;
}

std::string getDescOfGoodsByItemId(ItemId item) {
  const EquipRow* row = getGoodsInfoByItemId(item);
  return row ? row->Des : "";
}

std::string getGoodsIconPathByItemId(ItemId item) {
  // A PathId of 1203 gives "s_1203.png". For an item without a row the number is empty, and the
  // name "s_.png" goes through the same check.
  return frameOrLocked(fmt::format("s_{}.png", pictureNumber(item)));
}

std::string getSkillIconPathByItemId(int skillId) {
  return frameOrLocked(fmt::format("skill_{}.png", skillId));
}

std::string getTitleIconPathByItemId(int titleId) {
  return frameOrLocked(fmt::format("title_{}.png", titleId));
}

std::string getHeroIconByHeroId(int heroId) { return frameOrLocked(fmt::format("hero_{}.png", heroId)); }

std::string getGoodsBigIconPathByItemId(ItemId item) {
  // Ids above 0 take the prefix "bs" and the rest "s". Unlike the frame names, both this path and
  // its fallback include the folder.
  std::string path =
      fmt::format("resource/image/big_icon/{}_{}.png", raw(item) > 0 ? "bs" : "s", pictureNumber(item));
  if (ContentPaths::getInstance().find(path)) return path;
  log::warn("no icon {}", path);
  return "resource/image/big_icon/locked.png";
}

std::string getQualityFramePathByItemId(ItemId item) {
  const EquipRow* row = getGoodsInfoByItemId(item);
  const std::string folder = "interface/common/frame/";
  // An unknown item gives the bare folder, with no file name, so a caller that may hold such an
  // item must check it first.
  if (!row) return folder;
  // Weapons have a folder of their own; other kinds share "goods". The file is named after the
  // quality.
  return fmt::format("{}{}/{}.png", folder, row->Type == GoodsType::WEAPON ? "weapon" : "goods",
                     DataHelper::QUALITY[row->Quality]);
}

std::vector<AwardRow> getAwardListById(int groupId) {
  // The rows are copied, so the caller may change or keep the list without touching the table.
  const auto group = tables().Award.group(groupId);
  return {group.begin(), group.end()};
}

std::string getSectionNameById(int copyId) {
  const CopyRow* stage = tables().Copy.find(copyId);
  return stage ? stage->Gname : "";
}

const WeaponSlotRow* getNeedItemInfoByWeaponPos(int slot) { return tables().WeaponSlot.find(slot); }

std::map<EQUIP_TYPE, std::string> getSuitNameListByItemId(ItemId item) {
  const EquipRow* row = getGoodsInfoByItemId(item);
  // A SuitId of -1 marks an item that belongs to no suit.
  if (!row || row->SuitId == -1) return {};
  std::map<EQUIP_TYPE, std::string> names;
  // The heading comes from the first bonus step. A suit with pieces but no steps therefore has
  // names by slot and no EQUIP_SUIT entry.
  if (const auto steps = getSuitListBySuitId(row->SuitId); !steps.empty()) {
    names[EQUIP_TYPE::EQUIP_SUIT] = steps.front()->Name + "套装";
  }
  const auto& pieces = tables().EquipSuitTable;
  for (const EQUIP_TYPE slot : kBodySlots) {
    // A slot for which the suit has no piece is left out of the map, so callers should look slots
    // up rather than expect each to be there.
    const auto piece = pieces.find({row->SuitId, static_cast<int>(slot), 1});
    if (piece != pieces.end()) names[slot] = piece->second->Name;
  }
  return names;
}

std::vector<const SuitIdRow*> getSuitListBySuitId(int suitId) {
  auto steps = suitSteps(tables(), suitId);
  // Of five steps the first three remain; a shorter list is left alone.
  if (steps.size() > kMaxSuitSteps) steps.resize(kMaxSuitSteps);
  return steps;
}

const SuitIdRow* getSuitInfoListByIdAndOrderNum(int suitId, int order) {
  // Both fields are compared because the steps of a suit share its Id.
  return tables().SuitId.findIf([=](const SuitIdRow& row) { return row.Id == suitId && row.Order == order; });
}

// Counts the steps, so it equals the highest Order as long as they are numbered from 1 without
// gaps.
int getMaxOrderNumById(int suitId) { return static_cast<int>(suitSteps(tables(), suitId).size()); }

const PropertyRow* getPropertyListByProIdAndLevel(int proId, int level) {
  // A row belongs to a pair of property id and level, so a known id at an unlisted level also
  // gives null and is logged.
  const PropertyRow* row = tables().Property.find(proId, level);
  if (!row) print("not this PropertyList {} {}", proId, level);
  return row;
}

const HeroBaseRow* getBasePropertyListById(int heroId) { return tables().Hero.find(heroId); }

const WeaponCoeRow* getWeaponCoeListByWeaponType(GUN_TYPE type) {
  // The table stores the gun type as a plain number, hence the cast before comparing.
  return tables().WeaponCoe.findIf(
      [=](const WeaponCoeRow& row) { return row.Type == static_cast<int>(type); });
}

const TitleRow* getTitleInfoListById(int titleId) { return tables().Title.find(titleId); }

const VipRow* getVipInfoListById(int level) { return tables().Vip.find(level); }

std::string getErrorTextById(std::optional<ErrorCode> code) { return errorText(code); }

}  // namespace dusk::DataJsonHelper
