/*
 * Describes each table of JsonMgr at run time: its name, its columns, and functions that load it
 * from a file, check a single cell and find it in a store. The macros take these names from the
 * C++ members, and describe wraps the typed row and container in functions that no longer show
 * their types. Loading matches the file's columns to the described ones by name, fills the rows
 * one cell at a time and then replaces the whole table. The list is built once, on first use, and
 * lookups by name search that list.
 */
#include "rules/tables/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/tables/JsonMgr.h"
#include "rules/tables/TableFile.h"

namespace dusk {
namespace {

// Row is given and the rest deduced, because the field may belong to a base: a pointer to Accuracy
// in a row derived from FlatAttributes has FlatAttributes as its Owner. The void pointer must
// therefore be cast to Row before the member pointer is applied, and whoever calls the function
// must pass a Row of this very type.
template <class Row, class Field, class Owner>
Column column(std::string_view name, Field Owner::*field) {
  // The second value sets fields of a class type, such as a std::string, apart from plain numbers
  // and enums.
  return {name, std::is_class_v<Field>,
          [field](void* row, const Cell& cell) { readCell(cell, static_cast<Row*>(row)->*field); }};
}

// Reads a file into the rows that `addRow` makes. Values that no column names are dropped, and the fields
// that a short row leaves out keep their defaults.
void readRows(const std::filesystem::path& file, std::span<const std::string> fileColumns,
              std::span<const Column> columns, const std::function<void*(bool isEmpty)>& addRow) {
  // One entry for each column of the file, in file order. With Id and Num described, a file with
  // Id, Foo, Num gives Id, null, Num, so that the third cell still reaches Num. The pointers lead
  // into `columns`, which the caller keeps alive during the read.
  std::vector<const Column*> targets;
  for (const std::string& name : fileColumns) {
    const auto found = std::ranges::find(columns, name, &Column::name);
    targets.push_back(found == columns.end() ? nullptr : &*found);
  }
  readTableFile(file, [&](std::span<const Cell> cells) {
    // The result may be null, but only for a row without cells, and then the loop below does not
    // run.
    void* row = addRow(cells.empty());
    for (std::size_t i = 0; i < std::min(cells.size(), targets.size()); ++i) {
      try {
        if (targets[i]) targets[i]->fill(row, cells[i]);
      } catch (const TableError& error) {
        // Puts the column's name in front, since the code that reads a cell is not told which
        // column it belongs to.
        throw TableError(fmt::format("{}: {}", targets[i]->name, error.what()));
      }
    }
  });
}

// Container and Row are both deduced from the member pointer, so one function serves keyed tables
// and plain lists alike.
template <template <class> class Container, class Row>
TableInfo describe(std::string_view name, Container<Row> JsonMgr::*member, std::vector<Column> columns) {
  // A row type derived from Attributes gets all 24 attribute columns here, and its entry below
  // need not name them. Any other row type must list the ones it has. This has to happen before
  // `load` copies the columns, or loading would drop them.
  if constexpr (std::is_base_of_v<Attributes, Row>)
    for (const AttributeColumn& attribute : kAttributeColumns)
      columns.push_back(column<Row>(attribute.name, attribute.value));

  // Keeps its own copy of the columns, because the original is moved into the result at the end.
  const auto load = [member, columns](JsonMgr& store, const std::filesystem::path& file,
                                      std::span<const std::string> fileColumns) {
    // Rows are gathered apart from the store, so an error halfway through the file leaves the
    // table that was there before.
    std::vector<Row> rows;
    // The pointer handed out holds only until the next row is added, which may move the vector;
    // readRows fills each row before it asks for another. For three rows with an empty one in the
    // middle, a RowList gets three, the second with defaults, and other containers get two.
    readRows(file, fileColumns, columns, [&](bool isEmpty) {
      // An empty row holds its position, but has no key to be filed under.
      return isEmpty && !std::is_same_v<Container<Row>, RowList<Row>> ? nullptr : &rows.emplace_back();
    });
    store.*member = Container<Row>(std::move(rows));
  };
  // Tries a cell on a row that is thrown away, so a bad one raises the same error as in loading,
  // without the column's name and without touching a store. The column must come from this same
  // table, as its function casts to this Row.
  const auto check = [](const Column& column, const Cell& cell) {
    Row row;
    column.fill(&row, cell);
  };
  return {name, std::move(columns), load, check, [member](const JsonMgr& store) { return &(store.*member); }};
}

// Declared for its return type alone and used only inside decltype, so it needs no body.
template <template <class> class Container, class Row>
Row rowOf(const Container<Row>&);

// A table is named as its member of JsonMgr, a column as its field.
#define COLUMN(field) column<Row>(#field, &Row::field)
// Adds to a local vector called `tables`. The alias Row lives inside the braces of the loop body,
// which lets every entry have its own; COLUMN depends on it and so works only as an argument of
// TABLE.
#define TABLE(member, ...)                                                \
  do {                                                                    \
    using Row = decltype(rowOf(std::declval<JsonMgr&>().member));         \
    tables.push_back(describe(#member, &JsonMgr::member, {__VA_ARGS__})); \
  } while (false)

// A misspelt table or field does not compile, but a forgotten one goes unnoticed: its column is
// dropped in loading and the field keeps its default. The order of columns within an entry has no
// effect on loading, since they are matched by name. Renaming a member of JsonMgr or of a row also
// changes the name that is looked for in the data.
std::vector<TableInfo> describeTables() {
  std::vector<TableInfo> tables;
  TABLE(Art, COLUMN(Id), COLUMN(Name));
  TABLE(Arsenal, COLUMN(Id), COLUMN(ItemId), COLUMN(Num), COLUMN(Probability1), COLUMN(Probability2),
        COLUMN(Probability3), COLUMN(Probability4), COLUMN(Quality1), COLUMN(Quality2), COLUMN(Quality3),
        COLUMN(Quality4), COLUMN(Rank), COLUMN(SubType), COLUMN(Type));
  TABLE(Award, COLUMN(Id), COLUMN(Item), COLUMN(Num));
  TABLE(Army, COLUMN(Exp), COLUMN(Id), COLUMN(Num));
  TABLE(ArmyName, COLUMN(Award), COLUMN(Id), COLUMN(Name));
  TABLE(Active, COLUMN(ActiveNum), COLUMN(Id), COLUMN(Name), COLUMN(Num));
  TABLE(ActiveAward, COLUMN(ActiveNum), COLUMN(Award), COLUMN(Id));
  TABLE(ArmyFight, COLUMN(AwardId), COLUMN(CityId), COLUMN(CityName), COLUMN(CopyId), COLUMN(Goal),
        COLUMN(HurtPer), COLUMN(Id), COLUMN(LivePer));
  TABLE(Apprentice, COLUMN(EndLv), COLUMN(Id), COLUMN(Num), COLUMN(StartLv));
  TABLE(Backpack, COLUMN(Gold), COLUMN(Max), COLUMN(Num), COLUMN(Type));
  TABLE(Buff, COLUMN(Effect), COLUMN(Id), COLUMN(Time), COLUMN(Type));
  TABLE(Copy, COLUMN(BackGround), COLUMN(City), COLUMN(CopyMonster1), COLUMN(Difficulty), COLUMN(Gid),
        COLUMN(Gname), COLUMN(GoldAward), COLUMN(Id), COLUMN(PtAward), COLUMN(Scene), COLUMN(Type),
        COLUMN(Zid), COLUMN(Zname));
  TABLE(CopyMonster, COLUMN(Id), COLUMN(Monster));
  TABLE(Component, COLUMN(ItemId), COLUMN(NextId), COLUMN(Silver));
  TABLE(Carrying, COLUMN(CdTime), COLUMN(HurtPer), COLUMN(Id), COLUMN(ItemId), COLUMN(ItemNum),
        COLUMN(LastTime), COLUMN(Live), COLUMN(LivePer), COLUMN(Lv), COLUMN(MainAngle), COLUMN(MainMaxAttack),
        COLUMN(MainMinAttack), COLUMN(MainSpeed), COLUMN(Name), COLUMN(Open), COLUMN(RMaxAttack),
        COLUMN(RMinAttack), COLUMN(SecondlyAngle), COLUMN(SecondlyMaxAttack), COLUMN(SecondlyMinAttack),
        COLUMN(SecondlySpeed), COLUMN(Speed), COLUMN(Type));
  TABLE(CarryingUpdate, COLUMN(Id), COLUMN(ItemId), COLUMN(Num), COLUMN(Silver));
  TABLE(CarryingCast, COLUMN(Id), COLUMN(ItemId), COLUMN(Num), COLUMN(Silver));
  // Drop and DropFirst name the same columns but are separate entries, so a column added to one
  // does not reach the other.
  TABLE(Drop, COLUMN(Id), COLUMN(ItemId), COLUMN(Num), COLUMN(Prop), COLUMN(Type));
  TABLE(DropFirst, COLUMN(Id), COLUMN(ItemId), COLUMN(Num), COLUMN(Prop), COLUMN(Type));
  TABLE(Equip, COLUMN(Des), COLUMN(Effect), COLUMN(Id), COLUMN(LimitLv), COLUMN(Lv), COLUMN(Name),
        COLUMN(PathId), COLUMN(ProId), COLUMN(Quality), COLUMN(SellSilver), COLUMN(Skill1), COLUMN(Skill2),
        COLUMN(Skill3), COLUMN(Special1), COLUMN(Special2), COLUMN(Special3), COLUMN(SubType), COLUMN(SuitId),
        COLUMN(Time), COLUMN(Type));
  // Table and column share the name Exp without conflict: the first is looked up in JsonMgr, the
  // second in the row.
  TABLE(Exp, COLUMN(Exp), COLUMN(Id));
  TABLE(Error, COLUMN(Desc), COLUMN(Id), COLUMN(Text));
  TABLE(Exchange, COLUMN(ExItem), COLUMN(ExNum), COLUMN(Id), COLUMN(NeedItem), COLUMN(NeedNum),
        COLUMN(Silver));
  TABLE(Friend, COLUMN(Id), COLUMN(Lv), COLUMN(Num));
  // Lists the twelve flat attributes one by one, as describe adds them only for rows derived from
  // Attributes. Names must match the file to the letter, so the spelling of PacKGun matters.
  TABLE(Hero, COLUMN(Accuracy), COLUMN(Ammunition), COLUMN(ArmorHead), COLUMN(BulletBox), COLUMN(BulletSpeed),
        COLUMN(BulletTime), COLUMN(Gun), COLUMN(Hurt), COLUMN(HurtScale), COLUMN(Id), COLUMN(KreloadTime),
        COLUMN(Live), COLUMN(LiveScale), COLUMN(Name), COLUMN(OpenLevel), COLUMN(PacKGun), COLUMN(ReLive),
        COLUMN(ShootSpeed), COLUMN(Skill1), COLUMN(Skill2), COLUMN(Skill3), COLUMN(Skill4), COLUMN(Speed));
  TABLE(ItemCast, COLUMN(ItemId), COLUMN(Lv), COLUMN(Num), COLUMN(Silver));
  TABLE(ItemUpdate, COLUMN(ItemId), COLUMN(Lv), COLUMN(Num), COLUMN(Silver));
  TABLE(Loading, COLUMN(Describe), COLUMN(Id));
  TABLE(LevelAward, COLUMN(AwardId), COLUMN(Id), COLUMN(Level));
  TABLE(Monster, COLUMN(Accuracy), COLUMN(Ammunition), COLUMN(ArmorHead), COLUMN(BulletBox),
        COLUMN(BulletSpeed), COLUMN(BulletTime), COLUMN(DropId), COLUMN(Exp), COLUMN(Hatred), COLUMN(Hurt),
        COLUMN(Id), COLUMN(KreloadTime), COLUMN(Live), COLUMN(Lv), COLUMN(Name), COLUMN(PathId),
        COLUMN(ReLive), COLUMN(ShootSpeed), COLUMN(Skill), COLUMN(Speed), COLUMN(Type), COLUMN(WuType));
  TABLE(MilitaryRank, COLUMN(Id), COLUMN(Name), COLUMN(Rank));
  TABLE(Arena, COLUMN(Id), COLUMN(Award));
  TABLE(Npc, COLUMN(Id), COLUMN(Language1), COLUMN(Language2), COLUMN(Language3), COLUMN(Name),
        COLUMN(TypeName));
  TABLE(Opening, COLUMN(Describe), COLUMN(Id), COLUMN(Lv), COLUMN(Name));
  TABLE(Property, COLUMN(Id), COLUMN(Lv));
  TABLE(CdkAward, COLUMN(AwardId), COLUMN(Id));
  TABLE(Recharge, COLUMN(Gold), COLUMN(Id), COLUMN(Rmb));
  TABLE(RechargeAward, COLUMN(AwardId), COLUMN(Id), COLUMN(Rmb));
  TABLE(Shop, COLUMN(BuyNum), COLUMN(ItemId), COLUMN(ItemNum), COLUMN(MoneyType), COLUMN(Num), COLUMN(Rank),
        COLUMN(SId), COLUMN(Type));
  TABLE(BlackMarket, COLUMN(Id), COLUMN(ItemId), COLUMN(Lv), COLUMN(Num), COLUMN(Quality), COLUMN(Type));
  TABLE(Gifts, COLUMN(Id), COLUMN(Name));
  TABLE(Skill, COLUMN(Buff1), COLUMN(Buff2), COLUMN(CdTime), COLUMN(Describe), COLUMN(Id), COLUMN(ItemId),
        COLUMN(Lv), COLUMN(Name), COLUMN(Num), COLUMN(Silver), COLUMN(SkillId), COLUMN(SkillLv),
        COLUMN(Type));
  TABLE(Special, COLUMN(Effect), COLUMN(Id), COLUMN(Type));
  TABLE(Split, COLUMN(Id), COLUMN(ItemId), COLUMN(Num));
  TABLE(SuitId, COLUMN(Id), COLUMN(Name), COLUMN(Order));
  TABLE(Sign, COLUMN(Award), COLUMN(Day), COLUMN(Month), COLUMN(VipAward));
  TABLE(Task, COLUMN(Award), COLUMN(Condition), COLUMN(ConditionNum), COLUMN(CopyId), COLUMN(Hard),
        COLUMN(Id), COLUMN(IsRepeat), COLUMN(Lv), COLUMN(Name), COLUMN(TaskId), COLUMN(Type));
  TABLE(Title, COLUMN(Condition), COLUMN(Id), COLUMN(Lv), COLUMN(Name), COLUMN(Num), COLUMN(PId),
        COLUMN(Percent1), COLUMN(Percent2), COLUMN(Property1), COLUMN(Property2), COLUMN(Time));
  TABLE(TimeLimit, COLUMN(Day), COLUMN(EndTime), COLUMN(Id), COLUMN(Name), COLUMN(PId), COLUMN(StartTime));
  TABLE(Train, COLUMN(AwardId), COLUMN(DouGold), COLUMN(Id), COLUMN(Lv), COLUMN(Num), COLUMN(OpenGold),
        COLUMN(TaskId), COLUMN(Type));
  TABLE(Vip, COLUMN(ArmorHeadPer), COLUMN(AwardId), COLUMN(Bottle), COLUMN(BuyEquip), COLUMN(BuyStone),
        COLUMN(BuyWuqi), COLUMN(Caisson), COLUMN(Exp), COLUMN(Gold), COLUMN(HurtPer), COLUMN(LivePer),
        COLUMN(Revive), COLUMN(Vip));
  TABLE(WeaponSlot, COLUMN(Id), COLUMN(ItemId), COLUMN(Lv), COLUMN(Num));
  // Names eight of the twelve flat attributes; ArmorHead, Live, ReLive and Speed are not among
  // them.
  TABLE(WeaponCoe, COLUMN(Accuracy), COLUMN(Ammunition), COLUMN(BulletBox), COLUMN(BulletSpeed),
        COLUMN(BulletTime), COLUMN(Hurt), COLUMN(KreloadTime), COLUMN(ShootSpeed), COLUMN(Type));
  TABLE(WordBoss, COLUMN(CopyId), COLUMN(Id), COLUMN(MaxLv), COLUMN(MinLv));
  return tables;
}

}  // namespace

// Built by the first call, which the language makes safe between threads, and not changed
// afterwards. References and pointers into it stay good while the program runs.
const std::vector<TableInfo>& tableCatalogue() {
  static const std::vector<TableInfo> kTables = describeTables();
  return kTables;
}

// Compares the exact name, case included, and answers null for an unknown table, so callers must
// test the result.
const TableInfo* findTableInfo(std::string_view name) {
  const auto found = std::ranges::find(tableCatalogue(), name, &TableInfo::name);
  return found == tableCatalogue().end() ? nullptr : &*found;
}

}  // namespace dusk
