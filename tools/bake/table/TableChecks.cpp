/*
 * Checks the finished tables against fixed lists of rules: keys that count from 1, keys that must
 * be unique, ids that must exist in another table, and the stat rows that gear needs.
 * `checkTables` runs the lists through one `TableChecker`, which reads rows from the workbook and
 * compares keys as vectors of whole numbers. The first broken rule throws at the line that made
 * the row, so later checks do not run.
 */
#include "bake/table/TableChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rules/Ids.h"
#include "rules/tables/ItemRows.h"
#include "rules/tables/ListCell.h"

namespace dusk::bake {
namespace {

using Names = std::vector<std::string_view>;

constexpr int kVehicleSlot = 6;

// A column that the row leaves out counts as 0, the same value that the encoded table gives a
// missing number. A fraction is cut off.
int numberAt(const Record& row, std::string_view column) {
  const auto cell = row.cells.find(column);
  return cell == row.cells.end() ? 0 : static_cast<int>(toNumber(cell->second));
}

// The ids in a cell: its number, the numbers of its list, or the monsters of a wave.
std::vector<int> idsAt(const Record& row, std::string_view column) {
  const auto cell = row.cells.find(column);
  // A missing cell also goes this way and yields the single id 0, so a link without an exemption
  // for 0 looks that id up.
  if (cell == row.cells.end() || std::holds_alternative<double>(cell->second)) return {numberAt(row, column)};
  ListCell list = StringToList(toText(cell->second));
  // The id is the second number of a group, so a group of 1, 205, 3 adds 205. These ids join the
  // plain numbers of the list.
  for (const std::vector<int>& group : list.lists) list.numbers.push_back(group.at(1));
  return list.numbers;
}

// These are the exemptions a `Link` can name. An id for which the function returns true is not
// looked up; this one exempts nothing.
bool never(int) { return false; }
bool minusOne(int id) { return id == -1; }
bool zero(int id) { return id == 0; }
bool currency(int id) { return isCurrency(ItemId{id}); }

// Columns whose values must be found in a column of another table, unless they are `exempt`.
struct Link {
  std::string_view table;
  Names columns;
  std::string_view target;
  // It is asked about one id at a time, so a list may mix exempt ids with ids that must exist.
  bool (*exempt)(int) = never;
  std::string_view targetColumn = "Id";
};

// An `Equip` row whose `Skill2` is 0 passes, while 412 there needs a `Skill` row with `SkillId`
// 412. Where only -1 is exempt, a cell that is left out reads as 0 and must be found. A column
// listed with two targets, such as `Carrying.ItemId`, must satisfy both.
const Link kLinks[] = {
    {"ActiveAward", {"Award"}, "Award"},
    {"ArmyFight", {"AwardId"}, "Award"},
    {"ArmyFight", {"CopyId"}, "Copy"},
    {"ArmyName", {"Award"}, "Award"},
    {"Arsenal", {"ItemId"}, "Equip"},
    {"Award", {"Item"}, "Equip", currency},
    {"BlackMarket", {"ItemId"}, "Equip"},
    {"Carrying", {"ItemId"}, "Equip"},
    {"Carrying", {"ItemId"}, "Error"},
    {"CarryingCast", {"ItemId"}, "Equip"},
    {"CarryingUpdate", {"ItemId"}, "Equip", minusOne},
    {"CdkAward", {"AwardId"}, "Award"},
    {"Component", {"ItemId", "NextId"}, "Equip", minusOne},
    {"Copy", {"CopyMonster1"}, "CopyMonster"},
    {"Copy", {"PtAward", "GoldAward"}, "Drop"},
    {"CopyMonster", {"Monster"}, "Monster"},
    {"Drop", {"ItemId"}, "Equip", currency},
    {"DropFirst", {"Id"}, "Drop"},
    {"DropFirst", {"ItemId"}, "Equip", currency},
    {"Equip", {"Skill1", "Skill2", "Skill3"}, "Skill", zero, "SkillId"},
    {"Equip", {"Special1", "Special2", "Special3"}, "Special", zero},
    {"Equip", {"SuitId"}, "SuitId", minusOne},
    {"Exchange", {"NeedItem", "ExItem"}, "Equip"},
    {"Hero", {"Gun", "PacKGun"}, "Equip", zero},
    {"Hero", {"Skill1", "Skill2", "Skill3", "Skill4"}, "Skill", zero, "SkillId"},
    {"ItemCast", {"ItemId"}, "Equip"},
    {"ItemUpdate", {"ItemId"}, "Equip", minusOne},
    {"LevelAward", {"AwardId"}, "Award"},
    {"Monster", {"DropId"}, "Drop"},
    {"Monster", {"Skill"}, "Skill"},
    {"RechargeAward", {"AwardId"}, "Award"},
    {"Shop", {"ItemId", "MoneyType"}, "Equip", currency},
    {"Sign", {"Award", "VipAward"}, "Award"},
    {"Skill", {"Buff1", "Buff2"}, "Buff", minusOne},
    {"Skill", {"ItemId"}, "Equip"},
    {"Split", {"Id", "ItemId"}, "Equip"},
    {"Task", {"Award"}, "Award"},
    {"Task", {"CopyId"}, "Copy"},
    {"Train", {"AwardId"}, "Award"},
    {"Vip", {"AwardId"}, "Award"},
    {"WeaponSlot", {"ItemId"}, "Equip", currency},
    {"WordBoss", {"CopyId"}, "Copy"},
};

// The game finds the rows of these tables by position, so the named column must count from 1.
const std::pair<std::string_view, Names> kPositionKeys[] = {
    {"Id", {"Active",   "Army",      "ArmyFight",    "ArmyName",       "Arsenal",
            "Buff",     "Carrying",  "CarryingCast", "CarryingUpdate", "Copy",
            "Exchange", "Exp",       "Hero",         "Loading",        "MilitaryRank",
            "Npc",      "Opening",   "Recharge",     "Skill",          "Special",
            "Task",     "TimeLimit", "Title",        "Train",          "WordBoss"}},
    {"Lv", {"ItemCast", "ItemUpdate"}},
    {"Type", {"WeaponCoe"}},
    {"Vip", {"Vip"}},
};

// A second row with the same values in these columns would hide the first.
const std::pair<std::string_view, Names> kUniqueKeys[] = {
    {"Component", {"ItemId"}},
    {"Copy", {"Zid", "Gid", "Type", "Difficulty"}},
    {"CopyMonster", {"Id"}},
    {"Equip", {"Id"}},
    {"Error", {"Id"}},
    {"Monster", {"Id"}},
    {"Property", {"Id", "Lv"}},
    {"Skill", {"SkillId", "SkillLv"}},
    {"Task", {"Type", "Hard", "Lv", "TaskId"}},
};

class TableChecker {
 public:
  explicit TableChecker(Workbook& workbook) : m_workbook(workbook), m_tables(workbook.tableNames()) {}

  void checkPositions(std::string_view table, std::string_view column) {
    int position = 0;
    // The position goes up with every row, before the comparison. Keys 1, 2, 4 fail at the third
    // row, which reports position 3 and key 4.
    for (const Record& row : rows(table))
      if (const int key = numberAt(row, column); key != ++position)
        throw SourceError(row.where, fmt::format("row {} of {} has {} {}", position, table, column, key));
  }

  void checkUnique(std::string_view table, const Names& columns) {
    std::set<std::vector<int>> seen;
    // The columns count together: with `Id` and `Lv` as key, 7/1 and 7/2 may stand side by side,
    // but a second 7/1 fails. The fault is put on the later row.
    for (const Record& row : rows(table))
      if (const std::vector<int> key = keyOf(row, columns); !seen.insert(key).second)
        throw SourceError(row.where, fmt::format("{} has two rows with {} {}", table, fmt::join(columns, "/"),
                                                 fmt::join(key, "/")));
  }

  void checkLink(const Link& link) {
    // The target's keys are gathered once per link, as vectors of one number, which is why a
    // single id is wrapped in braces for the lookup below.
    const std::set<std::vector<int>> known = keysOf(link.target, {link.targetColumn});
    for (const Record& row : rows(link.table))
      for (const std::string_view column : link.columns)
        for (const int id : idsAt(row, column))
          if (!link.exempt(id) && !known.contains({id}))
            throw SourceError(row.where, fmt::format("{}.{} names {}, which is no {} of {}", link.table,
                                                     column, id, link.targetColumn, link.target));
  }

  // A vehicle has one `Carrying` row; other gear needs a `Property` row for every level that it can reach.
  void checkItemStats() {
    const std::set<std::vector<int>> properties = keysOf("Property", {"Id", "Lv"});
    const std::set<std::vector<int>> vehicles = keysOf("Carrying", {"Id"});
    for (const Record& row : rows("Equip")) {
      // Rows that are neither EQUIP nor WEAPON pass through without a check.
      const auto type = static_cast<GoodsType>(numberAt(row, "Type"));
      // The same column names a `Carrying` row for a vehicle and a `Property` row for other gear.
      const int proId = numberAt(row, "ProId");
      if (type == GoodsType::EQUIP && numberAt(row, "SubType") == kVehicleSlot) {
        if (!vehicles.contains({proId}))
          throw SourceError(row.where, fmt::format("Carrying has no row {}", proId));
      } else if (type == GoodsType::EQUIP || type == GoodsType::WEAPON) {
        const int first = numberAt(row, "Lv");
        // Both ends count: `Lv` 5 with `LimitLv` 3 needs the levels 5, 6, 7 and 8. A `LimitLv` of
        // 0 still needs the first level.
        for (int level = first; level <= first + numberAt(row, "LimitLv"); ++level)
          if (!properties.contains({proId, level}))
            throw SourceError(row.where, fmt::format("Property {} has no level {}", proId, level));
      }
    }
  }

 private:
  // A table that is not baked has no rows here, where the workbook itself would throw for an
  // unknown name. Checks on it then pass, but a link that points to it fails for any id that is
  // not exempt.
  const Records& rows(std::string_view table) {
    return std::ranges::find(m_tables, table) == m_tables.end() ? m_none : m_workbook.rows(table);
  }

  // The numbers stand in the order of `columns`, so a lookup must build its key in that order, as
  // `{proId, level}` does for `Id` and `Lv`.
  static std::vector<int> keyOf(const Record& row, const Names& columns) {
    std::vector<int> key;
    for (const std::string_view column : columns) key.push_back(numberAt(row, column));
    return key;
  }

  std::set<std::vector<int>> keysOf(std::string_view table, const Names& columns) {
    std::set<std::vector<int>> keys;
    for (const Record& row : rows(table)) keys.insert(keyOf(row, columns));
    return keys;
  }

  Workbook& m_workbook;
  // Taken once at construction, so the sources must have been added to the workbook before the
  // checker is made.
  const std::vector<std::string> m_tables;
  // A member, because `rows` returns a reference that has to outlive the call.
  const Records m_none;
};

}  // namespace

void checkTables(Workbook& workbook) {
  TableChecker checker(workbook);
  for (const auto& [column, tables] : kPositionKeys)
    for (const std::string_view table : tables) checker.checkPositions(table, column);
  for (const auto& [table, columns] : kUniqueKeys) checker.checkUnique(table, columns);
  for (const Link& link : kLinks) checker.checkLink(link);
  checker.checkItemStats();
}

}  // namespace dusk::bake
