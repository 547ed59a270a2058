/*
 * Checks the combat, vehicle, experience and lifetime formulas against small sample tables, so
 * that the expected numbers can be worked out by hand. The fixture fills the tables in memory, and
 * its helpers turn item ids into owned goods that the tests put into a Loadout and pass to the
 * formulas. Doubles are mostly compared exactly, which makes the rounding of each formula part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <deque>

#include "rules/formulas/CalCarrierPower.h"
#include "rules/formulas/CalMilPower.h"
#include "rules/formulas/CalUtil.h"
#include "rules/tables/JsonMgr.h"
#include "support/SampleTables.h"

namespace dusk {
namespace {

using namespace CalMilPower;
using namespace test::sample;
using enum EQUIP_TYPE;

class Formulas : public testing::Test {
 protected:
  Formulas() { fill(tables); }

  OwnedGoods* goods(ItemId item, int level = 1, FittedParts parts = {}) {
    return &m_goods.emplace_back(
        makeGoods(tables, {.ItemId = item, .Level = level, .Part = formatParts(parts)}));
  }

  WeaponValues valueOf(const OwnedGoods* weapon, const Loadout& hero = {}) const {
    return calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables, hero, *weapon);
  }

  JsonMgr tables{""};

 private:
  // A deque, because emplace_back leaves the addresses of earlier elements valid. Loadouts hold
  // the pointers that goods() returns while further goods are still being added; a vector could
  // move its elements and leave them dangling.
  std::deque<OwnedGoods> m_goods;
};

TEST_F(Formulas, WeaponPowerRoundsUp) {
  EXPECT_EQ(valueOf(goods(kRifle)), (WeaponValues{44, 10, 5, 30, 2, 1000, 0}));
  EXPECT_EQ(valueOf(goods(kRifle, 10, {{COMPONENT_TYPE::GUNSIGHT, kSight}})).power, 479);
  EXPECT_EQ(calWeaponBaseMilPowerByItemId(tables, kRifle), 45);
  EXPECT_EQ(calWeaponBaseMilPowerByItemId(tables, ItemId{999}), 0);
}

TEST_F(Formulas, PartsCountByTheirLevelAgainstTheWeapons) {
  EXPECT_EQ(valueOf(goods(kRifle, 10, {{COMPONENT_TYPE::BULLET, kBullet}})).hurt, 150);
  EXPECT_EQ(valueOf(goods(kRifle, 10, {{COMPONENT_TYPE::LOADER, kLoader}})).reloadTime, 1.0);
  // The gun is at level 10 in both reload checks, so only the loader differs: the level-one part
  // yields a tenth of the other's value.
  EXPECT_EQ(valueOf(goods(kRifle, 10, {{COMPONENT_TYPE::LOADER, kLevelOneLoader}})).reloadTime, 0.1);
}

TEST_F(Formulas, EverySourceAddsToDamageAndLife) {
  // Every row starts from the bare rifle's 10 damage and 1000 life. In the last row the army's 50
  // percent and the VIP share are summed, 10 x (1 + 0.5 + 1) = 25; multiplying them would give 10
  // x 1.5 x 2 = 30.
  const struct {
    const char* source;
    Loadout hero;
    double hurt, live;
  } cases[] = {
      {"nothing", {}, 10, 1000},
      {"a partner's scale", {.heroId = 2}, 5, 0},
      {"gear", {.clothes = {goods(piece(7, SHOE), 3)}}, 10, 1300},
      {"costume", {.clothes = {goods(kCostume)}}, 18.4, 1050},
      {"vehicle", {.clothes = {goods(kTank)}}, 11, 1500},
      {"one suit step", {.suit = {7, 1}}, 10, 1250},
      {"three suit steps", {.suit = {7, 3}}, 15, 1287.5},
      {"steps without a suit", {.suit = {0, 3}}, 10, 1000},
      {"a title naming damage twice", {.title = 1}, 12.5, 1000},
      {"an experience title", {.title = 2}, 10, 1000},
      {"VIP and army, added and not multiplied", {.vip = 1, .armyHurt = 50, .armyLive = 25}, 25, 1500},
  };
  for (const auto& [source, hero, hurt, live] : cases) {
    EXPECT_EQ(calWeaponFinalHurt(tables, hero, *goods(kRifle)), hurt) << source;
    EXPECT_EQ(calHeroFinalLive(tables, hero), live) << source;
  }
}

TEST_F(Formulas, TheGunKindMultipliesGearButDividesItsFlightTime) {
  OwnedGoods* gear = goods(piece(7, HELMET));
  gear->ProId = 1;  // the rifle's own stats
  const Loadout hero{.clothes = {gear}};
  EXPECT_EQ(calWeaponFinalHurt(tables, hero, *goods(kRifle)), 10 * 2 + 10);
  EXPECT_EQ(calWeaponFinalBulletTime(tables, hero, *goods(kRifle)), 0.7);  // 0.59 / 4 + 0.59
}

TEST_F(Formulas, EmptyStatsAndAMissingGunKindGiveZeroRatherThanNoNumber) {
  EXPECT_EQ(valueOf(goods(kDud)), WeaponValues{});
  // A division of zero by zero would give NaN, which equals nothing, so this comparison also fails
  // on that.
  EXPECT_EQ(calWeaponFinalBulletTime(tables, {}, *goods(kDud)), 0);
  EXPECT_EQ(calWeaponBaseMilPowerByItemId(tables, kDud), 0);
}

TEST_F(Formulas, HeroPowerSumsBodyGearAndWeapons) {
  Loadout hero{
      .clothes = {goods(piece(7, HELMET), 3), goods(piece(9, SHOE), 5), goods(kCostume), goods(kTank)}};
  EXPECT_EQ(calHeroMilPower(tables, hero), 3 + 5);
  hero.weapons = {goods(kRifle), goods(kRifle)};
  // The costume adds 6 damage and 15 percent, the tank 10 percent, as the single cases above show:
  // (10 + 6) x 1.15 = 18.4 and 10 x 1.1 = 11. Together they bring each rifle to 20 damage, and its
  // power from 44 to 87.
  EXPECT_EQ(calHeroMilPower(tables, hero), 3 + 5 + 2 * 87);  // damage (10 + 6) x 1.25
}

TEST_F(Formulas, SuitRule) {
  // A suit id of 0 leaves the slot empty. Suit 7 gains one step for each piece after the first, so
  // four pieces give 3 and a single piece gives no suit, while suit 9 stays at one step even with
  // four. Between two pairs the one at level 8 wins over levels 10 and 12; at equal levels suit 7
  // wins.
  const struct {
    std::array<int, 4> suits, levels;
    ActiveSuit expected;
  } cases[] = {
      {{7, 7, 7, 7}, {1, 1, 1, 1}, {7, 3}}, {{9, 9, 9, 9}, {1, 1, 1, 1}, {9, 1}},
      {{9, 7, 7, 7}, {1, 1, 1, 1}, {7, 2}}, {{7, 7, 9, 9}, {10, 12, 8, 8}, {9, 1}},
      {{7, 9, 7, 9}, {1, 1, 1, 1}, {7, 1}}, {{7, 0, 7, 9}, {1, 1, 1, 1}, {7, 1}},
      {{7, 0, 0, 9}, {1, 1, 1, 1}, {0, 0}},
  };
  for (const auto& [suits, levels, expected] : cases) {
    BodyPieces pieces{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (suits[i] != 0) pieces[i] = goods(piece(suits[i], kBodySlots[i]), levels[i]);
    }
    EXPECT_EQ(findActiveSuit(tables, pieces), expected) << testing::PrintToString(suits);
  }
}

TEST_F(Formulas, VehicleValuesAreTruncatedInPlainDoubles) {
  using namespace CalCarrierPower;
  EXPECT_EQ(calMainMinAtk(tables, 1, 0, 1), 1.7);
  EXPECT_EQ(calMainMinAtk(tables, 1, 5, 1), 1.8);
  EXPECT_EQ(calMainMinAtk(tables, 1, 10, 1), 1.9);
  EXPECT_EQ(calMainMaxAtk(tables, 1, 1), 1.9);
  const CarrierValues atTen = calAll(tables, 10, 0, 1);
  EXPECT_EQ(std::tie(atTen.rMinAtk, atTen.rMaxAtk, atTen.durability), std::tuple(2.04, 2.29, 2.3));
  EXPECT_EQ(CalLive(tables, 10, 99), 0);
  // 1.15 x 100 is slightly below 115 in a double, so cutting off the rest gives 114 and the result
  // is 1.14.
  EXPECT_EQ(CalUtil::keepDecimalsNum(1.15, 2), 1.14);
  EXPECT_EQ(CalUtil::keepDecimalsNum(7.96, 1), 7.9);
}

TEST_F(Formulas, ExperiencePassesSeveralLevelsAndOnlyGrowsAtTheLast) {
  // Exp is a running total and LastExp the total at which the current level began. Each sample
  // level costs 91, so 400 + 300 = 700 passes 455, 546 and 637 and stops before 728: three levels,
  // with 63 of 91 gained in the new one.
  Experience hero{5, 400, 364};
  EXPECT_EQ(gainExperience(tables, hero, 300), 3);
  EXPECT_EQ(std::tie(hero.Level, hero.Exp, hero.LastExp), std::tuple(8, 700, 637));
  EXPECT_DOUBLE_EQ(levelPercent(tables, hero), 6300.0 / 91);
  EXPECT_EQ(levelPercent(tables, {8, 9999, 637}), 100);

  hero = {79, 7098, 7098};
  EXPECT_EQ(gainExperience(tables, hero, 1000), 1);
  EXPECT_EQ(gainExperience(tables, hero, 5), 0);
  // At level 80 the total still grows, 7098 + 1000 + 5 = 8103, but LastExp stays at 7189 and no
  // further level is reported.
  EXPECT_EQ(std::tie(hero.Level, hero.Exp, hero.LastExp), std::tuple(80, 8103, 7189));
  EXPECT_EQ(levelPercent(tables, hero), 100);
}

TEST(LifetimeText, ShowsTheTwoLargestUnits) {
  // The second unit is the one directly below the largest, and it is dropped when zero: 86460
  // seconds are a day and a minute, yet only the day is shown because the hours are zero.
  const std::pair<int, const char*> cases[] = {{90061, "1天1时"}, {86460, "1天"}, {86399, "23时59分"},
                                               {3600, "1时"},     {61, "1分1秒"}, {60, "1分"},
                                               {1, "1秒"},        {0, "已过期"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CalUtil::calLimitTimeStr(seconds), text);
}

}  // namespace
}  // namespace dusk
