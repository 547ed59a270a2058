#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/ItemKinds.h"
#include "rules/protocol/ErrorCode.h"
#include "rules/tables/ItemRows.h"
#include "rules/tables/RewardRows.h"
#include "rules/tables/StandingRows.h"
#include "rules/tables/UnitRows.h"
#include "rules/tables/WorkshopRows.h"

// Answers questions about an item id from the loaded tables. Currencies count as plain props, so lists may
// mix them with goods. A lookup of a single row gives null where there is none.
namespace dusk::DataJsonHelper {

const EquipRow* getGoodsInfoByItemId(ItemId item);
GoodsType getGoodsTypeByItemId(ItemId item);
// 1 for an unknown item.
int getGoodsQualityByItemId(ItemId item);
std::string getDescOfGoodsByItemId(ItemId item);

// Frame names; "locked.png" where the picture is missing.
std::string getGoodsIconPathByItemId(ItemId item);
std::string getSkillIconPathByItemId(int skillId);
std::string getTitleIconPathByItemId(int titleId);
std::string getHeroIconByHeroId(int heroId);
// File names.
std::string getGoodsBigIconPathByItemId(ItemId item);
std::string getQualityFramePathByItemId(ItemId item);

// Empty for an unknown group.
std::vector<AwardRow> getAwardListById(int groupId);
std::string getSectionNameById(int copyId);
const WeaponSlotRow* getNeedItemInfoByWeaponPos(int slot);

// The heading of an item's suit under EQUIP_SUIT and its pieces' names by slot; empty without a suit.
std::map<EQUIP_TYPE, std::string> getSuitNameListByItemId(ItemId item);
// The bonus steps, by ascending `Order`.
std::vector<const SuitIdRow*> getSuitListBySuitId(int suitId);
const SuitIdRow* getSuitInfoListByIdAndOrderNum(int suitId, int order);
int getMaxOrderNumById(int suitId);

// A vehicle's stats are the `Carrying` row of its property id instead, at every level.
const PropertyRow* getPropertyListByProIdAndLevel(int proId, int level);
const HeroBaseRow* getBasePropertyListById(int heroId);
const WeaponCoeRow* getWeaponCoeListByWeaponType(GUN_TYPE type);
const TitleRow* getTitleInfoListById(int titleId);
const VipRow* getVipInfoListById(int level);

std::string getErrorTextById(std::optional<ErrorCode> code);

}  // namespace dusk::DataJsonHelper
