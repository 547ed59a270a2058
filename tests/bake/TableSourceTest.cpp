/*
 * Feeds table sources to the bake as text and compares the encoded rows, or the fault that is
 * thrown, with what is expected. The tests share the helper bake, which runs a source through a
 * workbook, the encoding and the checks. A fault from any of these steps therefore reaches a test
 * in the same way, with its source line in front.
 */
#include <gmock/gmock.h>

#include "bake/table/TableChecks.h"
#include "bake/table/TableEncoding.h"

namespace dusk::bake {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The checks come last, so a source that fails to parse or encode is reported for that first. The
// result maps a table's name to its text.
std::map<std::string, std::string> bake(std::string_view source) {
  Workbook workbook;
  workbook.addSource("a.table", source);
  std::map<std::string, std::string> files = encodeTables(workbook);
  checkTables(workbook);
  return files;
}

TEST(TableSourceTest, WrittenRowsComeOutInSortedColumns) {
  const auto files = bake(R"(
# A comment.
table Npc
  with Language2 = "shared", Name = "overridden"
  columns Name | Id | TypeName | Language1
  老炮         | 1  | "商人 "  | a|b "c"
)");
  // The written name beats the one given by "with", and a column that nobody fills, such as
  // Language3, comes out empty. A bar without spaces round it belongs to the cell, and quotes
  // round a cell keep its trailing space.
  EXPECT_EQ(files.at("Npc"), "[\n[1,\"a|b \\\"c\\\"\",\"shared\",\"\",\"老炮\",\"商人 \"]\n]\n");
  EXPECT_THAT(files.at("BTitle"),
              HasSubstr(R"("Npc":["Id","Language1","Language2","Language3","Name","TypeName"])"));
}

TEST(TableSourceTest, RulesExpandOverRangesAndSheetsInAnyOrder) {
  const auto files = bake(R"(
table Prices
  for kind in kinds, lv in 1..kind.top
    let cost = price(lv) * kind.factor
    if lv != 2
      row A = position, B = "[kind.name]-[lv]",
          C = cost
sheet kinds
  columns name | top | factor
  gun | 4 | 0.1
  hat | 1 | 2
table Prices
  row A = position, B = kinds(2).name
curve price = 1: 10, 3: 33
)");
  // The gun has levels 1 to 4 without 2. Its price is 10 * 0.1 = 1 at level 1 and 33 * 0.1 = 3.3
  // at level 3, and level 4 stays at 3.3 because a curve holds its last value. Positions run on
  // through the second block of the table, whose missing C becomes 0.
  EXPECT_EQ(
      files.at("Prices"),
      "[\n[1,\"gun-1\",1],\n[2,\"gun-3\",3.3],\n[3,\"gun-4\",3.3],\n[4,\"hat-1\",20],\n[5,\"hat\",0]\n]\n");
  // A sheet only supplies values to the rules and makes no file.
  EXPECT_FALSE(files.contains("kinds"));
}

TEST(TableSourceTest, ExpressionsFollowTheUsualRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * 3 ^ 2", "19"},
      {"10 - 4 - 3", "3"},
      {"-2 ^ 2", "-4"},
      {"7 // 2 + -7 % 3", "5"},
      {"1 > 2 or 2 <= 2 and 3 != 4", "1"},
      {"slope(2)", "15"},
      {"round(1.26, 1)", "1.3"},
      {"sum(4)", "10"},
      {R"(fill("$2/$1", 1, pick(2, "a", "b")))", "\"b/1\""},
  };
  for (const auto& [expression, value] : cases) {
    // The curve is interpolated, so slope(2) lies halfway between 10 and 20. The recursive sum
    // ends only because "if" leaves the branch it does not take unevaluated.
    const std::string source = fmt::format(
        "curve slope = 1: 10, 3: 20\nlet sum(n) = if(n == 0, 0, n + sum(n - 1))\ntable T\n  row A = {}",
        expression);
    EXPECT_EQ(bake(source).at("T"), fmt::format("[\n[{}]\n]\n", value)) << expression;
  }
}

TEST(TableSourceTest, AFaultNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"table T\n  columns A | B\n  1", "a.table:3: 1 cells under 2 columns"},
      {"table T\n  for n in 1..2\n    row A = m", "a.table:3: m is not defined"},
      {"table T\n  row A = (1", "a.table:2: expected ')'"},
      {"table T\n  row A = 1 / 0", "a.table:2: the result is not a finite number"},
      {"table T\n  row A = T(1).A", "a.table:2: T is made from itself"},
      {"let f(n) = f(n)\ntable T\n  row A = f(1)", "a.table:1: f never ends"},
      {"let a = 1\nlet a = 2", "a.table:2: a is defined twice"},
      {"table Exp\n  row Id = 1, Xp = 2", "a.table:2: Exp has no column Xp"},
      {"table Exp\n  row Id = 1, Exp = 0.5", "a.table:2: Exp: 0.5 is not"},
      {"table Exp\n  row Id = 1\n  row Id = 3", "a.table:3: row 2 of Exp has Id 3"},
      {"table Error\n  row Id = 7\n  row Id = 7", "a.table:3: Error has two rows with Id 7"},
      {"table Award\n  row Id = 1, Item = -1\n  row Id = 1, Item = 99", "a.table:3: Award.Item names 99"},
      {"table CopyMonster\n  row Id = 1, Monster = \"{{-1,77,5}}\"",
       "a.table:2: CopyMonster.Monster names 77"},
      {"table Property\n  row Id = 1, Lv = 1\ntable Equip\n  row Id = 1, Type = 2, ProId = 1, Lv = 1, "
       "LimitLv = 1, SuitId = -1",
       "a.table:4: Property 1 has no level 2"},
  };
  for (const auto& [source, message] : cases)
    EXPECT_THAT([&] { bake(source); }, ThrowsMessage<SourceError>(StartsWith(message))) << source;
}

}  // namespace
}  // namespace dusk::bake
