#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "rules/tables/ItemRows.h"
#include "rules/tables/RewardRows.h"
#include "rules/tables/ShopRows.h"
#include "rules/tables/SocialRows.h"
#include "rules/tables/StageRows.h"
#include "rules/tables/StandingRows.h"
#include "rules/tables/Table.h"
#include "rules/tables/TextRows.h"
#include "rules/tables/UnitRows.h"
#include "rules/tables/WorkshopRows.h"

namespace dusk {

// The store of the game's design data. It reads each table from "<folder>/<Table>.json", an array of row
// arrays whose columns "<folder>/BTitle.json" names, and keeps it as typed rows. A missing or damaged file
// throws a TableError that names file and row, and leaves every table as it was.
//
// Pointers to rows stay valid until their table is built again.
class JsonMgr {
 public:
  // Loads nothing yet.
  explicit JsonMgr(std::filesystem::path folder);
  JsonMgr(const JsonMgr&) = delete;
  JsonMgr& operator=(const JsonMgr&) = delete;

  // The tables that load at start, in order.
  static std::vector<std::string_view> FileName();

  // Builds every table, then runs `callback`.
  void create(const std::function<void()>& callback = {});
  // Whether the full load has happened.
  bool isLoaded() const;

  // A table that is needed before the full load: getList(&JsonMgr::Error).
  template <class Table>
  const Table& getList(Table JsonMgr::*table) {
    loadIfAbsent(&(this->*table));
    return this->*table;
  }

  // Builds one table and its index.
  void reloadJson(std::string_view name);
  // After a content update: builds every table whose name occurs in `path`, and answers their names.
  std::vector<std::string_view> reloadFile(std::string_view path);

  // Stages and units.
  RowList<CopyRow> Copy;
  RowMap<CopyMonsterRow> CopyMonster;
  RowList<DropRow> Drop;
  RowList<DropRow> DropFirst;
  RowList<HeroBaseRow> Hero;
  RowMap<MonsterRow> Monster;
  RowList<SkillRow> Skill;
  RowList<BuffRow> Buff;
  RowList<ExpRow> Exp;

  // Items and what it costs to grow them.
  RowMap<EquipRow> Equip;
  RowsByLevel<PropertyRow> Property;
  RowList<SuitIdRow> SuitId;
  RowList<WeaponCoeRow> WeaponCoe;
  RowList<SpecialRow> Special;
  RowList<CarryingRow> Carrying;
  RowList<BackpackRow> Backpack;
  RowList<WeaponSlotRow> WeaponSlot;
  RowList<ArsenalRow> Arsenal;
  RowList<ExchangeRow> Exchange;
  RowList<ItemCostRow> ItemUpdate;
  RowList<ItemCostRow> ItemCast;
  RowList<CarryingCostRow> CarryingUpdate;
  RowList<CarryingCostRow> CarryingCast;
  RowList<ComponentRow> Component;
  RowList<SplitRow> Split;

  // Tasks and rewards.
  RowGroups<AwardRow> Award;
  RowList<TaskDefRow> Task;
  RowList<TrainRow> Train;
  RowList<ActiveRow> Active;
  RowList<ActiveAwardRow> ActiveAward;
  RowList<LevelAwardRow> LevelAward;
  RowList<SignRow> Sign;
  RowList<CdkAwardRow> CdkAward;
  RowList<TimedEventRow> TimeLimit;
  RowList<WordBossRow> WordBoss;

  // The player's standing and company.
  RowList<MilitaryRankRow> MilitaryRank;
  RowList<ArenaRow> Arena;
  RowList<TitleRow> Title;
  RowList<VipRow> Vip;
  RowList<RechargeRow> Recharge;
  RowList<RechargeAwardRow> RechargeAward;
  RowList<ShopRow> Shop;
  RowList<BlackMarketRow> BlackMarket;
  RowList<GiftRow> Gifts;
  RowList<OpeningRow> Opening;
  RowList<ArmyLevelRow> Army;
  RowList<ArmyNameRow> ArmyName;
  RowList<ArmyFightRow> ArmyFight;
  RowList<FriendCapRow> Friend;
  RowList<ApprenticeRow> Apprentice;

  // Texts.
  RowList<ErrorRow> Error;
  RowList<LoadingRow> Loading;
  RowList<NpcRow> Npc;
  RowList<ArtRow> Art;

  // The derived indexes. Where two rows share a key, the later one is found.
  RowGroups<DropRow> DropMap;
  RowGroups<DropRow> DropFirstMap;
  // By `SuitId`, `SubType` and `Lv`.
  std::map<std::tuple<int, int, int>, const EquipRow*> EquipSuitTable;
  // By `Type`, `Hard` and `Lv`, then by `TaskId`.
  std::map<std::tuple<int, int, int>, std::map<int, const TaskDefRow*>> TaskTable;
  std::map<std::string, const OpeningRow*, std::less<>> OpeningByName;

 private:
  void loadIfAbsent(const void* table);
  const std::vector<std::string>& columnsOf(std::string_view name);
  void updateFileData(std::string_view name);

  std::filesystem::path m_folder;
  std::map<std::string, std::vector<std::string>, std::less<>> m_schema;
  std::set<std::string_view> m_loaded;
};

}  // namespace dusk
