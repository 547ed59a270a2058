/*
 * Exercises the loading of tables from JSON files in a temporary folder: cell lists, rows, the
 * indexes built from them, and reloading after an update. A test writes a file, has JsonMgr read
 * that one table by the columns in BTitle, and then looks at the rows or at an index such as
 * DropMap. Bad input surfaces as TableError, and rows loaded earlier must survive it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "rules/tables/JsonHelper.h"
#include "rules/tables/JsonMgr.h"
#include "rules/tables/ListCell.h"
#include "support/TempDir.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class TableStoreTest : public testing::Test {
 protected:
  // Writes only the schema, which has to be there before a table can be read. The order of the
  // names fixes the order of the cells in every row used below.
  TableStoreTest() {
    write("BTitle", R"({"Award": ["Id", "Item", "Num"], "Buff": ["Effect", "Id", "Time", "Type"],
        "Copy": ["CopyMonster1", "Gname", "Id"], "CopyMonster": ["Id", "Monster"],
        "Drop": ["Id", "ItemId", "Num", "Prop", "Type"], "Equip": ["Id", "Lv", "Name", "SubType", "SuitId"],
        "Error": ["Desc", "Id", "Text"], "Monster": ["Id", "Hurt", "Live", "Unknown"], "Opening": ["Id", "Lv", "Name"],
        "Property": ["Hurt", "HurtPer", "Id", "Lv"], "Task": ["Hard", "Id", "Lv", "TaskId", "Type"],
        "Title": ["Id", "PId"]})");
  }

  void write(const std::string& table, const std::string& text) {
    std::ofstream(m_folder.path() / (table + ".json")) << text;
  }

  void load(const std::string& table, const std::string& text) {
    write(table, text);
    m_tables.reloadJson(table);
  }

  test::TempDir m_folder;
  JsonMgr m_tables{m_folder.path()};
};

TEST(ListCellTest, ReadsNumbersAndNestedLists) {
  EXPECT_EQ(StringToList("{}"), ListCell{});
  EXPECT_THAT(StringToList("{72,-88}").numbers, ElementsAre(72, -88));
  EXPECT_THAT(StringToList("{{-1,1001001,5},{}}").lists, ElementsAre(ElementsAre(-1, 1001001, 5), IsEmpty()));
  // The grammar is strict: no blanks, no trailing comma or text, no fractions, at most one level
  // of nesting, no mix of numbers and lists, and nothing beyond the range of an int.
  for (const char* bad :
       {"", "72", "{", "{1,}", "{1 ,2}", "{1}x", "{{{1}}}", "{1,{2}}", "{1.5}", "{99999999999}"})
    EXPECT_THROW(StringToList(bad), TableError) << bad;
}

TEST_F(TableStoreTest, FillsRowsInTheSchemasOrderAndToleratesRaggedOnes) {
  // Cells past the last column are ignored, an empty row is skipped, and a missing cell keeps the
  // field's default, here 1000 for Live. Of the two rows with Id 9 the later one wins, which
  // leaves three rows.
  load("Monster", R"([[7, 1.5, 30, "ignored", "extra"], [8, 2], [], [9, 1, 1], [9, 4, 40]])");
  EXPECT_EQ(m_tables.Monster.size(), 3);
  EXPECT_EQ(m_tables.Monster.at(7).Hurt, 1.5);
  EXPECT_EQ(m_tables.Monster.at(7).Live, 30);
  EXPECT_EQ(m_tables.Monster.at(8).Live, 1000);
  EXPECT_EQ(m_tables.Monster.at(9).Live, 40);
  EXPECT_EQ(JsonHelper::getMonsertDataById(m_tables, 1), nullptr);

  load("Buff", "[[10, 1, -1, 12], 0, [20, 3, 5, 19]]");
  EXPECT_EQ(JsonHelper::getBuffDataById(m_tables, 3)->Type, 19);
  EXPECT_FALSE(JsonHelper::getBuffDataById(m_tables, 0));
  EXPECT_THAT([&] { m_tables.Buff.at(4); }, ThrowsMessage<TableError>(HasSubstr("Buff has no row 4")));
}

TEST_F(TableStoreTest, ADamagedTableNamesFileAndRowAndKeepsTheOldRows) {
  load("CopyMonster", R"([[1, "{{-1,1001001,5}}"]])");
  const std::pair<const char*, const char*> cases[] = {
      {R"([[1, "{}"], ["two", "{}"]])", "row 2: Id: \"two\" is not a number"},
      {R"([[1.5, "{}"]])", "row 1: Id: 1.5 is not"},
      {R"([[3000000000, "{}"]])", "row 1: Id:"},
      {R"([[1, "{}"], [2, 3]])", "row 2: Monster: 3 is not a text"},
      {R"([[1, "{{-1,5}}"]])", "row 1: Monster:"},
      {R"([[1, "{}"], [2, "{}"], [3, )", "row 3:"},
      {R"([[1, null]])", "row 1:"},
      {R"([[1, [2]]])", "row 1:"},
      {R"({"Id": 1})", "row 1:"},
      {"7", "row 1:"},
      {"", "row 1:"},
  };
  for (const auto& [text, message] : cases) {
    write("CopyMonster", text);
    EXPECT_THAT([&] { m_tables.reloadJson("CopyMonster"); },
                ThrowsMessage<TableError>(AllOf(HasSubstr("CopyMonster.json"), HasSubstr(message))))
        << text;
    // Still the row loaded before the loop, even where the damaged file began with a good row 1. A
    // reload may therefore replace the table only after the whole file has been read.
    EXPECT_THAT(m_tables.CopyMonster.at(1).Monster, ElementsAre(WaveGroup{-1, 1001001, 5}));
  }
}

TEST_F(TableStoreTest, AMissingFileOrSchemaIsNamed) {
  EXPECT_THAT([&] { m_tables.reloadJson("Award"); }, ThrowsMessage<TableError>(HasSubstr("Award.json")));
  EXPECT_THAT([&] { m_tables.create(); }, ThrowsMessage<TableError>(HasSubstr("no columns for Art")));
  EXPECT_FALSE(m_tables.isLoaded());

  write("BTitle", R"({"Art": 5})");
  EXPECT_THAT([&] { JsonMgr(m_folder.path()).create(); },
              ThrowsMessage<TableError>(HasSubstr("BTitle.json")));
}

TEST_F(TableStoreTest, ChancesOfAOneOfGroupBecomeRunningSumsOnce) {
  // The first row decides for its group: group 1 starts with Type 2 and is summed to 2000, 2500
  // and 3000, while group 2 starts with Type 1 and keeps 100 and 200. Reloading must start from
  // the file's values again, or the sums would be summed.
  load("Drop", "[[1,4,1,2000,2], [2,4,1,100,1], [1,5,1,500,1], [2,5,1,200,2], [1,6,1,500,2]]");
  m_tables.reloadJson("Drop");
  const auto chance = [](int prop) { return Field(&DropRow::Prop, prop); };
  const auto rowsOf = [&](int id) {
    return std::vector(m_tables.DropMap.group(id).begin(), m_tables.DropMap.group(id).end());
  };
  EXPECT_THAT(rowsOf(1), ElementsAre(chance(2000), chance(2500), chance(3000)));
  EXPECT_THAT(rowsOf(2), ElementsAre(chance(100), chance(200)));
  // Drop ids repeat, so this table is addressed by position, counted from 1; the fifth row is the
  // last of group 1.
  EXPECT_EQ(m_tables.Drop.at(5).Prop, 3000);

  load("Drop", "[]");
  EXPECT_TRUE(m_tables.DropMap.empty());
}

TEST_F(TableStoreTest, IndexesFindTheLaterOfTwoRows) {
  load("Equip", R"([[11, 1, "old", 2, 5], [12, 1, "new", 2, 5]])");
  // The index holds pointers into the table's own rows, so it has to be rebuilt whenever that
  // table is reloaded.
  EXPECT_EQ(m_tables.EquipSuitTable.at({5, 2, 1}), m_tables.Equip.find(ItemId{12}));

  load("Task", "[[2, 1, 8, 81, 5], [2, 2, 8, 81, 5], [2, 3, 8, 80, 5]]");
  EXPECT_EQ(m_tables.TaskTable.at({5, 2, 8}).at(81), m_tables.Task.find(2));
  EXPECT_EQ(m_tables.TaskTable.at({5, 2, 8}).size(), 2u);

  // The second row has no name and gets no entry; the two others share one, which leaves a single
  // key.
  load("Opening", R"([[1, 12, "friend"], [2, 5], [3, 40, "friend"]])");
  EXPECT_EQ(m_tables.OpeningByName.size(), 1u);
  EXPECT_EQ(m_tables.OpeningByName.at("friend")->Lv, 40);

  load("Property", "[[2, 0, 1, 1], [4, 0, 1, 2], [5, 10, 1, 2]]");
  EXPECT_EQ(m_tables.Property.find(1, 2)->HurtPer, 10);
  EXPECT_EQ(m_tables.Property.find(1, 3), nullptr);

  load("Award", "[[7, -1, 30], [8, 4, 1], [7, 5, 2]]");
  // Unlike the indexes above, a group keeps all rows with the same id, in the order of the file.
  ASSERT_EQ(m_tables.Award.group(7).size(), 2u);
  EXPECT_EQ(m_tables.Award.group(7)[1].Item, item::kSkillStone);
  EXPECT_TRUE(m_tables.Award.group(9).empty());
}

TEST_F(TableStoreTest, GetListLoadsOneTableOnlyWhileItIsAbsent) {
  write("Error", R"([["", 104, "first"]])");
  EXPECT_EQ(m_tables.getList(&JsonMgr::Error).at(1).Text, "first");
  write("Error", R"([["", 104, "second"]])");
  // The table is present by now, so the changed file is not read; that takes an explicit reload.
  EXPECT_EQ(m_tables.getList(&JsonMgr::Error).at(1).Text, "first");
  EXPECT_FALSE(m_tables.isLoaded());
}

TEST_F(TableStoreTest, AnUpdateRebuildsEveryTableNamedInItsPath) {
  write("Copy", R"([["{1,2}", "土丘镇", 1]])");
  write("CopyMonster", "[]");
  write("Monster", "[]");
  // Table names are searched for within the path, so CopyMonster also matches Copy and Monster.
  // All three files must exist, which is why they are written first.
  EXPECT_THAT(m_tables.reloadFile("json/CopyMonster"), ElementsAre("Copy", "CopyMonster", "Monster"));
  EXPECT_THAT(JsonHelper::getCopyDataById(m_tables, 1)->CopyMonster1, ElementsAre(1, 2));
  EXPECT_THAT(m_tables.reloadFile("json/Prefix"), IsEmpty());

  write("Title", "[[28, 1]]");
  write("BTitle", R"({"Title": ["PId", "Id"]})");
  // The new schema swaps the two columns, and Title has to be read again with it: the same row
  // [28, 1] now means PId 28 and Id 1.
  EXPECT_THAT(m_tables.reloadFile("json/BTitle"), ElementsAre("Title"));
  EXPECT_EQ(m_tables.Title.at(1).PId, 28);
}

}  // namespace
}  // namespace dusk
