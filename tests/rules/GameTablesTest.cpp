// What the game's code takes for granted about the shipped tables. References between them are the baker's to
// check.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "rules/formulas/CalMilPower.h"
#include "rules/formulas/VehicleCosts.h"
#include "rules/formulas/Vip.h"
#include "rules/tables/JsonMgr.h"
#include "rules/tables/TableFile.h"
#include "support/TempDir.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kMaxLevel = 80;
// Four types times four difficulties. The campaign rows are numbered from 1 in blocks of this
// size, one block for each stage.
constexpr int kVariants = 16;

// Both ends are included, and a first above last gives an empty set.
std::set<int> range(int first, int last) {
  std::set<int> numbers;
  for (int n = first; n <= last; ++n) numbers.insert(n);
  return numbers;
}

// GoogleTest builds a new fixture for each test, so every test reads the shipped tables afresh and
// none sees another's state.
class GameTablesTest : public testing::Test {
 protected:
  GameTablesTest() { t.create(); }

  // The first row of the stage's block, which has type 1 and difficulty 1: stage 3 is row 2 * 16 +
  // 1 = 33.
  const CopyRow& easiestVariant(int stage) const { return t.Copy.at((stage - 1) * kVariants + 1); }

  // One entry for each monster that the stage sends.
  std::vector<const MonsterRow*> monstersOf(const CopyRow& copy) const {
    // The pointers refer to rows inside t, and a group's pointer is repeated count times, so a sum
    // over the result weighs each kind by its number. A wave or monster id without a row throws
    // from at() and fails the test.
    std::vector<const MonsterRow*> monsters;
    for (const int wave : copy.CopyMonster1)
      for (const WaveGroup& group : t.CopyMonster.at(wave).Monster)
        monsters.insert(monsters.end(), group.count, &t.Monster.at(group.monsterId));
    return monsters;
  }

  // Has to stay above t: members are initialised in the order of their declaration, and t is built
  // from this path.
  const std::filesystem::path m_folder = test::contentDir() / "src/json";
  JsonMgr t{m_folder};
};

TEST_F(GameTablesTest, EveryTableShipsWithSortedColumns) {
  EXPECT_TRUE(t.isLoaded());
  EXPECT_EQ(JsonMgr::FileName().size(), 54u);
  const Schema schema = readSchemaFile(m_folder / "BTitle.json");
  EXPECT_EQ(schema.size(), 57u);
  EXPECT_EQ(schema.at("Title").at(5), "PId");
  // A row is a plain array whose cells are matched to the columns by position, so the order of the
  // names in the schema is part of the data format. The loop goes over the schema and not over
  // FileName(), which lists fewer tables.
  for (const auto& [table, columns] : schema) {
    EXPECT_TRUE(std::ranges::is_sorted(columns)) << table;
    EXPECT_TRUE(std::filesystem::exists(m_folder / (table + ".json"))) << table;
  }
}

TEST_F(GameTablesTest, NoLevelTakesLessExperienceThanTheOneBeforeIt) {
  // Stops at 79 because the row of level 80 holds -1, there being no further level to reach, and
  // would fail the comparison.
  for (int level = 2; level < 80; ++level) EXPECT_GE(t.Exp.at(level).Exp, t.Exp.at(level - 1).Exp) << level;
}

TEST_F(GameTablesTest, TheCurvesPassThroughTheirFixedPoints) {
  EXPECT_THAT((std::array{t.Exp.at(1).Exp, t.Exp.at(10).Exp, t.Exp.at(79).Exp, t.Exp.at(80).Exp}),
              ElementsAre(130, 640, 1267280, -1));
  // raw() turns the item id into a number, so that the three cells share one type and fit into an
  // array. An item of -1 stands in the rows of level 80 in the two update tables, where no upgrade
  // follows; the cast table still has a real cost there.
  const auto cost = [](const auto& row) { return std::array{raw(row.ItemId), row.Num, row.Silver}; };
  EXPECT_THAT(cost(t.ItemUpdate.at(10)), ElementsAre(4, 12, 16));
  EXPECT_THAT(cost(t.ItemUpdate.at(30)), ElementsAre(4, 36, 264));
  EXPECT_THAT(cost(t.ItemUpdate.at(31)), ElementsAre(4, 37, 1020));
  EXPECT_THAT(cost(t.ItemUpdate.at(79)), ElementsAre(4, 99, 15798));
  EXPECT_THAT(cost(t.ItemUpdate.at(80)), ElementsAre(-1, 100, -1));
  EXPECT_THAT(cost(t.ItemCast.at(1)), ElementsAre(6, 1, 3));
  EXPECT_THAT(cost(t.ItemCast.at(20)), ElementsAre(6, 31, 48));
  EXPECT_THAT(cost(t.ItemCast.at(21)), ElementsAre(6, 33, 78));
  EXPECT_THAT(cost(t.ItemCast.at(80)), ElementsAre(6, 154, 8263));
  EXPECT_THAT(cost(t.CarryingUpdate.at(2)), ElementsAre(18, 4, 2070));
  EXPECT_THAT(cost(t.CarryingUpdate.at(79)), ElementsAre(18, 304, 98289));
  EXPECT_THAT(cost(t.CarryingUpdate.at(80)), ElementsAre(-1, 308, 99596));
  EXPECT_THAT(cost(t.CarryingCast.at(10)), ElementsAre(19, 42, 11220));
  EXPECT_EQ(t.Component.at(12).Silver, 56);
  EXPECT_EQ(t.Army.at(9).Exp, 22680);
  EXPECT_EQ(t.Property.find(1, 22)->Hurt, 44);
}

// A vehicle is built at the player's level, for the silver of the upgrades that bring one there.
TEST_F(GameTablesTest, EveryLastingVehicleCanBeBuiltForTheUpgradesBelowThePlayersLevel) {
  EXPECT_EQ(VehicleCosts::compoundSilver(t, 1), 0);
  // Level 3 needs the upgrades of rows 1 and 2, so the silver of both is added: 1000 + 2070.
  EXPECT_EQ(VehicleCosts::compoundSilver(t, 3), 1000 + 2070);
  const std::vector<ItemId> models = VehicleCosts::compoundableModels(t);
  ASSERT_EQ(models.size(), static_cast<std::size_t>(t.Carrying.size()));
  // The size was asserted above, and here the n-th model must have ProId n and a Time of -1.
  // Together this means one model for each row of Carrying, in order and without gaps.
  for (std::size_t i = 0; i < models.size(); ++i) {
    const EquipRow& model = t.Equip.at(models[i]);
    EXPECT_EQ(std::pair(model.ProId, model.Time), std::pair(static_cast<int>(i) + 1, -1));
  }
}

TEST_F(GameTablesTest, TheCampaignHasEveryVariantAndBringsInEveryMonsterKind) {
  ASSERT_EQ(t.Copy.size(), 1589);
  std::set<int> kinds;
  for (const CopyRow& copy : t.Copy) {
    const int index = copy.Id - 1;
    // Campaign rows are exactly the first 80 * 16 = 1280; the remaining 309 have no city and are
    // skipped below.
    ASSERT_EQ(copy.City > 0, index < kMaxLevel * kVariants) << copy.Id;
    if (copy.City == 0) continue;
    // Type and difficulty follow from the position in the block. Row 23 has index 22, and 22 % 16
    // = 6, which is type 2 with difficulty 3: (2 - 1) * 4 + 3 - 1 = 6.
    ASSERT_EQ((copy.Type - 1) * 4 + copy.Difficulty - 1, index % kVariants) << copy.Id;
    for (const MonsterRow* monster : monstersOf(copy)) {
      kinds.insert(monster->PathId);
      const bool cannotClimb = monster->PathId >= 26 && monster->PathId <= 32;
      ASSERT_TRUE(!cannotClimb || copy.Scene == "scene_arena") << copy.Id;
    }
  }
  // An exact match: it fails for a kind that no campaign stage brings in as well as for one
  // outside 1 to 33.
  EXPECT_EQ(kinds, range(1, 33));
  for (const WordBossRow& boss : t.WordBoss)
    EXPECT_EQ(monstersOf(t.Copy.at(boss.CopyId)).at(0)->PathId, 24 + boss.Id);
}

// A chapter looks like itself: one backdrop of its own, and at least three layouts that no other chapter
// uses, with no two stages in a row on the same one. Stages fought on the arena have no layout of their own.
TEST_F(GameTablesTest, EachChapterHasItsOwnBackdropAndLayoutsThatNeighbouringStagesDoNotShare) {
  constexpr int kChapters = 10;
  constexpr int kStagesPerChapter = 8;
  std::map<std::string, std::set<int>> chaptersOfScene, chaptersOfBackdrop;
  for (int stage = 1; stage <= kMaxLevel; ++stage) {
    const CopyRow& copy = easiestVariant(stage);
    // Stages count from 1, so stage 8 still gives 7 / 8 + 1 = 1 and stage 9 is the first of
    // chapter 2.
    const int chapter = (stage - 1) / kStagesPerChapter + 1;
    ASSERT_EQ(copy.Zid, chapter) << stage;
    chaptersOfBackdrop[copy.BackGround].insert(chapter);
    if (copy.Scene == "scene_arena") continue;
    chaptersOfScene[copy.Scene].insert(chapter);
    // The first stage of a chapter is not compared with the one before it. Stage 1 has none: stage
    // 0 would ask for row -1 * 16 + 1 = -15.
    if (copy.Gid > 1) {
      EXPECT_NE(copy.Scene, easiestVariant(stage - 1).Scene) << "stage " << stage;
    }
  }
  // Ten backdrops here, and a single chapter for each in the check further down, leave exactly one
  // backdrop for each of the ten chapters.
  EXPECT_EQ(chaptersOfBackdrop.size(), static_cast<std::size_t>(kChapters));
  std::map<int, int> layouts;
  for (const auto& [scene, chapters] : chaptersOfScene) {
    EXPECT_EQ(chapters.size(), 1u) << scene << " serves several chapters";
    ++layouts[*chapters.begin()];
  }
  for (const auto& [backdrop, chapters] : chaptersOfBackdrop) EXPECT_EQ(chapters.size(), 1u) << backdrop;
  // A chapter without any layout of its own is missing from the map, and operator[] then yields 0,
  // so it fails here too.
  for (int chapter = 1; chapter <= kChapters; ++chapter)
    EXPECT_GE(layouts[chapter], 3) << "chapter " << chapter;
}

TEST_F(GameTablesTest, BaseDefenceFindsItsMonstersAtEveryLevel) {
  for (int path = 1; path <= 9; ++path)
    for (int level = 1; level <= kMaxLevel; ++level) {
      // The id is put together as text: 100, then ten times the path, then the level in two
      // digits. Path 3 at level 7 gives 1003007.
      const MonsterRow& monster = t.Monster.at(std::stoi(fmt::format("100{}{:02}", path * 10, level)));
      ASSERT_EQ(std::pair(monster.PathId, monster.Lv), std::pair(path, level));
    }
}

TEST_F(GameTablesTest, EveryCardGroupFillsFiveCardsAndAlwaysDrawsOne) {
  for (const CopyRow& copy : t.Copy)
    for (const int id : {copy.PtAward, copy.GoldAward}) {
      // A set, because a group may list the same item in several rows and five different ones are
      // required.
      std::set<ItemId> items;
      for (const DropRow& row : t.DropMap.group(id)) items.insert(row.ItemId);
      ASSERT_GE(items.size(), 5u) << id;
      // Rows of a one-of group hold running sums after loading, so the last row must reach
      // kCertain or a draw could fall beyond the group. The size check above also guarantees that
      // back() has a row to return.
      ASSERT_EQ(t.DropMap.group(id).back().Prop, DropRow::kCertain) << id;
    }
}

TEST_F(GameTablesTest, TheFirstBossHandsOutClothesOnItsFirstDefeat) {
  // The boss is the monster with the highest Type. The vector is a temporary, but max returns the
  // pointer by value and the row it points to lives in t, so it stays valid after this line.
  const MonsterRow* boss = std::ranges::max(monstersOf(easiestVariant(1)), {}, &MonsterRow::Type);
  ASSERT_EQ(t.DropFirstMap.group(boss->DropId).size(), 5u);
  EXPECT_EQ(t.DropFirstMap.group(boss->DropId)[1].ItemId, ItemId{12301001});
  EXPECT_EQ(t.DropFirstMap.group(168)[2].ItemId, ItemId{14302002});
}

TEST_F(GameTablesTest, ItemsMeetWhatTheScreensAssume) {
  std::set<std::pair<int, int>> guns;
  for (const EquipRow& row : t.Equip) {
    SCOPED_TRACE(raw(row.Id));
    if (row.Type == GoodsType::WEAPON) {
      guns.insert({row.SubType, row.Quality});
      ASSERT_GE(t.Property.find(row.ProId, row.Lv)->ShootSpeed, 1);
    } else if (row.Type == GoodsType::EQUIP && row.SubType >= 5) {
      ASSERT_GE(row.Quality, 4);
      ASSERT_EQ(row.LimitLv, 0);
      const std::set<int> figures = row.SubType == 5 ? std::set{113, 114, 115, 135, 136} : range(126, 131);
      ASSERT_TRUE(figures.contains(row.PathId));
    }
  }
  // The set holds pairs of kind and quality, so 30 entries mean that each of the 5 gun kinds
  // exists in all 6 qualities, if no other value slips in.
  EXPECT_EQ(guns.size(), 5u * 6);
  for (const SuitIdRow& suit : t.SuitId)
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_TRUE(t.EquipSuitTable.contains({suit.Id, slot, 1})) << suit.Id;
  // A hero who has just been unlocked must be able to carry the gun that comes with him.
  for (const HeroBaseRow& hero : t.Hero) EXPECT_LE(t.Equip.at(hero.Gun).Lv, hero.OpenLevel);
}

TEST_F(GameTablesTest, SkillsCanBeLearnedLevelByLevelAndUseEveryBuffKind) {
  std::map<int, int> topLevels;
  std::set<int> buffKinds;
  for (const SkillRow& skill : t.Skill) {
    SCOPED_TRACE(skill.Id);
    for (const int id : {skill.Buff1, skill.Buff2}) {
      // -1 marks an unused buff slot, so there is no row to look up.
      if (id == -1) continue;
      buffKinds.insert(t.Buff.at(id).Type);
      EXPECT_EQ(t.Buff.at(id).Time == -1, skill.Type == SkillType::PASSIVITY_SKILL);
    }
    // A gun applies every row of a family.
    if (skill.Type == SkillType::WEAPON_SKILL) {
      EXPECT_EQ(skill.SkillLv, 1);
      continue;
    }
    // The counter starts at 0 for a new SkillId, so the rows of a skill have to appear in the
    // table as levels 1, 2, 3 and so on. A gap, a repeated level or a wrong order fails.
    EXPECT_EQ(skill.SkillLv, ++topLevels[skill.SkillId]);
    EXPECT_TRUE(skill.SkillLv > 1 || skill.ItemId == item::kSkillStone);
    EXPECT_LE(skill.Lv, kMaxLevel);
  }
  EXPECT_LE(topLevels.size(), 32u);
  EXPECT_EQ(buffKinds, range(1, 27));
}

TEST_F(GameTablesTest, TheTaskBoardIsNeverEmptyAndNoFamilySpansTwoLevels) {
  // The key is made of the task's type, its Hard value and its level. Levels below 8 are left out
  // on purpose here and carry no promise.
  for (const int type : {1, 2, 5})
    for (int level = 8; level <= kMaxLevel; ++level)
      for (int star = 1; star <= 3; ++star) ASSERT_TRUE(t.TaskTable.contains({type, star, level}));

  std::map<std::pair<int, int>, int> levels;
  // try_emplace keeps the level of the first row seen for a type and TaskId, and later rows of
  // that family are compared with it.
  for (const TaskDefRow& task : t.Task)
    ASSERT_EQ(levels.try_emplace({task.Type, task.TaskId}, task.Lv).first->second, task.Lv) << task.Id;
}

// The task panel always shows a silver and an experience reward: a zero in either reads as a missing row.
TEST_F(GameTablesTest, EveryTaskPaysSilverAndExperience) {
  for (const TaskDefRow& task : t.Task) {
    // An award can pay the same item in several rows, so the amounts are summed first. An item
    // that is not paid at all reads as 0 and fails below.
    std::map<ItemId, int> paid;
    for (const AwardRow& award : t.Award.group(task.Award)) paid[award.Item] += award.Num;
    EXPECT_GT(paid[item::kSilver], 0) << task.Id;
    EXPECT_GT(paid[item::kExp], 0) << task.Id;
  }
}

TEST_F(GameTablesTest, EveryCodeThatTheClientShowsHasAText) {
  std::set<int> codes;
  // A row with an empty text counts as missing, since the client would have nothing to show.
  for (const ErrorRow& error : t.Error)
    if (!error.Text.empty()) codes.insert(error.Id);
  for (const auto& [first, last] : {std::pair{1, 20}, {101, 112}, {159, 162}, {500, 504}, {1000, 1005}})
    EXPECT_THAT(codes, IsSupersetOf(range(first, last)));
  EXPECT_THAT(codes, IsSupersetOf({116, 123, 124, 152, 153, 157, 167, 171, 174, 178, 183,
                                   184, 186, 187, 197, 198, 216, 217, 221, 233, 235, 237}));
}

// Plays each new stage once, as long as the hero has its level, and the last one again otherwise.
// Combat power reads a hundred life as one point, while a gun earns its points by its damage: the clothes'
// life must be large enough to show beside the guns, from the purple helmet of level 4 to the red suit of
// level 80.
TEST_F(GameTablesTest, ClothesCountInCombatPowerBesideAGunOfTheirLevel) {
  // Builds the item id from its parts: slot 1, quality 4 and level 4 give 11401004. The extra 1000
  // applies from quality 3 upwards.
  const auto clothId = [](int slot, int quality, int level) {
    return ItemId{10'000'000 + slot * 1'000'000 + quality * 100'000 + (quality >= 3 ? 1000 : 0) + level};
  };
  const auto gunId = [](int quality, int level) { return ItemId{21'000'000 + quality * 100'000 + level}; };
  EXPECT_GE(CalMilPower::calEquipBaseMilPowerByItemId(t, clothId(1, 4, 4)), 4);
  for (const int level : {4, 12, 40, 80}) {
    int suit = 0;
    for (int slot = 1; slot <= 4; ++slot)
      suit += CalMilPower::calEquipBaseMilPowerByItemId(t, clothId(slot, 3, level));
    const int gun = CalMilPower::calWeaponBaseMilPowerByItemId(t, gunId(3, level));
    // The four clothes together must be worth between a tenth and one and a half times the gun:
    // beside a gun of 200 points, that is 20 to 300.
    EXPECT_GE(suit * 10, gun) << "level " << level;
    EXPECT_LE(suit, gun * 3 / 2) << "level " << level;
  }
}

// No stage is worth much more than the one before. A spider queen's young are copies of her, and she with all
// twelve of them is worth what another boss of her level is.
TEST_F(GameTablesTest, StagesGrowInWorthWithoutAStepAndASpiderQueenIsWorthOneBoss) {
  const auto worth = [this](int stage) {
    int sum = 0;
    for (const MonsterRow* monster : monstersOf(easiestVariant(stage))) sum += monster->Exp;
    return sum;
  };
  for (int stage = 1; stage < 20; ++stage) EXPECT_LE(worth(stage + 1), 2 * worth(stage)) << "stage " << stage;

  // If several such bosses share a level, the last row in the table counts.
  std::map<int, int> bossExp;  // of the other bosses, by level
  for (const MonsterRow& row : t.Monster)
    if (row.Type == 3 && row.PathId != 14) bossExp[row.Lv] = row.Exp;
  int queens = 0;
  for (const MonsterRow& queen : t.Monster) {
    // A queen at a level without another boss has nothing to be measured against.
    if (queen.Type != 3 || queen.PathId != 14 || !bossExp.contains(queen.Lv)) continue;
    ++queens;
    // 13 stands for the queen and her twelve young. For a boss worth 1000 the product has to lie
    // between 750 and 1250, so a single queen may give 58 to 96.
    EXPECT_GE(13 * queen.Exp, bossExp[queen.Lv] * 3 / 4) << "level " << queen.Lv;
    EXPECT_LE(13 * queen.Exp, bossExp[queen.Lv] * 5 / 4) << "level " << queen.Lv;
  }
  // Without this, the test would also pass if the loop had skipped every row.
  EXPECT_GT(queens, 0);
}

TEST_F(GameTablesTest, TheFirstPartnerComesWithinFifteenBattles) {
  int level = 1;
  int gained = 0;
  int stage = 0;
  for (int battle = 0; battle < 15; ++battle) {
    // A stage opens once the hero has its level; until then the last stage is repeated. The
    // scaling below gives full experience at equal levels and less for weaker monsters: one of
    // level 1 that is worth 10 gives a level 3 hero 10 x 0.5^1.5, rounded up to 4.
    if (stage < level) ++stage;
    for (const MonsterRow* monster : monstersOf(easiestVariant(stage))) {
      gained += static_cast<int>(
          std::ceil(monster->Exp * std::pow(2.0 * monster->Lv / (monster->Lv + level), 1.5)));
      while (gained >= t.Exp.at(level).Exp) gained -= t.Exp.at(level++).Exp;
    }
  }
  EXPECT_GE(level, t.Hero.at(2).OpenLevel);
}

}  // namespace
}  // namespace dusk

namespace dusk {
namespace {

TEST(VipProgressTest, LevelsFollowTheGoldBoughtAndTheTopLevelHasAFullBar) {
  JsonMgr tables{test::contentDir() / "src/json"};
  tables.create();
  const struct {
    int rmbGold, level;
  } levels[] = {{0, 0}, {9, 0}, {10, 1}, {99, 1}, {310, 3}, {19'999, 9}, {20'000, 10}, {1'000'000, 10}};
  // The pairs sit on both sides of a threshold: 9 gold is still level 0 and 10 is level 1, while
  // anything from 20,000 on stays at level 10.
  for (const auto& [gold, level] : levels) EXPECT_EQ(vipLevelFor(tables, gold), level) << gold;

  const VipProgress none = vipProgress(tables, 0, 0);
  EXPECT_EQ(none.next, 1);
  EXPECT_EQ(none.missing, 10);
  EXPECT_EQ(none.percent, 0);
  const VipProgress third = vipProgress(tables, 3, 310);
  // The bar counts all gold bought and not only the part since the last level: 310 of 500 is 62
  // percent, with 190 missing.
  EXPECT_EQ(std::tuple(*third.next, third.goal, third.missing, third.percent), std::tuple(4, 500, 190, 62));
  // There is no level above the top one to read.
  const VipProgress top = vipProgress(tables, 10, 25'000);
  EXPECT_EQ(top.next, std::nullopt);
  EXPECT_EQ(std::tuple(top.goal, top.missing, top.percent), std::tuple(20'000, 0, 100));
}

}  // namespace
}  // namespace dusk
