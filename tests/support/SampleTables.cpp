/*
 * Fills the game's tables with small hand-made rows whose sums can be checked by head. Items point
 * to their stats through `ProId` and level, and suit pieces point to their suit through `SuitId`,
 * so the rows of one table have to agree with those of another. Helper functions build the two
 * larger lists, and `fill` puts everything in place.
 */
#include "support/SampleTables.h"

#include "rules/tables/JsonMgr.h"

namespace dusk::test::sample {
namespace {

template <class Row>
RowList<Row> list(std::vector<Row> rows) {
  return RowList<Row>(std::move(rows));
}

std::vector<EquipRow> items() {
  using enum GoodsType;
  std::vector<EquipRow> rows{{.Id = kRifle,
                              .Name = "步枪",
                              .Type = WEAPON,
                              .SubType = 1,
                              .Quality = 5,
                              .Lv = 1,
                              .ProId = 1,
                              .Skill1 = 21,
                              .Special2 = 4},
                             {.Id = kDud, .Type = WEAPON, .SubType = 5, .Lv = 1, .ProId = 4},
                             {.Id = kCostume, .Type = EQUIP, .SubType = 5, .Lv = 1, .ProId = 3},
                             {.Id = kTank, .Type = EQUIP, .SubType = 6, .ProId = 1},
                             {.Id = kUnreleasedTank, .Type = EQUIP, .SubType = 6, .ProId = 2},
                             {.Id = kBullet, .Type = COMPONENT, .SubType = 1, .Lv = 10},
                             {.Id = kSight, .Type = COMPONENT, .SubType = 6, .Lv = 10},
                             {.Id = kLoader, .Type = COMPONENT, .SubType = 4, .Lv = 10},
                             {.Id = kLevelOneLoader, .Type = COMPONENT, .SubType = 4, .Lv = 1}};
  // Ids 1 to 14 are plain props that share one name, so a test has to tell them apart by id.
  for (int prop = 1; prop <= 14; ++prop) rows.push_back({.Id = ItemId{prop}, .Name = "道具", .Type = PROP});
  // A slot numbered 1 gets id 271 in suit 7 and 291 in suit 9. The pieces share `ProId` 2, so both
  // suits have the same stats at the same level.
  for (const int suit : {7, 9}) {
    for (const EQUIP_TYPE slot : kBodySlots) {
      rows.push_back({.Id = piece(suit, slot),
                      .Type = EQUIP,
                      .SubType = static_cast<int>(slot),
                      .Lv = 1,
                      .ProId = 2,
                      .SuitId = suit});
    }
  }
  return rows;
}

std::vector<PropertyRow> properties() {
  // After the stats come the `ProId` and the level. The rifle, `ProId` 1, has rows for levels 1
  // and 10 only, and the dud, `ProId` 4, has one without any stats.
  std::vector<PropertyRow> rows{
      {{{.BulletBox = 30,
         .BulletSpeed = 2000,
         .BulletTime = 0.59,
         .Hurt = 10,
         .KreloadTime = 2,
         .ShootSpeed = 5}},
       1,
       1},
      {{{.Accuracy = 36.7, .BulletBox = 30, .Hurt = 100, .KreloadTime = 2, .ShootSpeed = 5}}, 1, 10},
      {{{.Hurt = 6, .Live = 50}}, 3, 1},
      {{}, 4, 1}};
  // Index 2 is the costume's row, the one with `ProId` 3. A row inserted before it would hand the
  // 15 to another item.
  rows[2].HurtPer = 15;
  // Life for the suit pieces: 100 at level 1, 1000 at level 10, and no row beyond level 12.
  for (int level = 1; level <= 12; ++level) rows.push_back({{{.Live = 100.0 * level}}, 2, level});
  return rows;
}

}  // namespace

// Replaces the tables named here whole and leaves the others as they were.
void fill(JsonMgr& tables) {
  tables.Equip = RowMap(items());
  tables.Property = RowsByLevel(properties());
  tables.Hero = list<HeroBaseRow>({{{.Live = 1000}, 1}, {{}, 2, "", 12, 0.5}, {{}, 3}});
  tables.WeaponCoe = list<WeaponCoeRow>({{{.BulletTime = 4, .Hurt = 2}, 1}});
  // The steps of suit 7 stand in the order 3, 1, 2, so code that trusts the row order instead of
  // the step number gives wrong figures. Suit 9 has a single step, without a bonus.
  tables.SuitId = list<SuitIdRow>({{{{.Live = 30}}, 7, 3, "幽魂"},
                                   {{.LivePer = 25}, 7, 1, "幽魂"},
                                   {{.HurtPer = 50}, 7, 2, "幽魂"},
                                   {{}, 9, 1}});
  // Row 2 sets nothing but its `Id`, so its other fields, `Open` included, keep their defaults.
  tables.Carrying = list<CarryingRow>({{.Id = 1,
                                        .Open = 1,
                                        .HurtPer = 10,
                                        .LivePer = 50,
                                        .Live = 1.3,
                                        .MainMinAttack = 1.6,
                                        .MainMaxAttack = 1.8,
                                        .RMinAttack = 1.05,
                                        .RMaxAttack = 1.3},
                                       {.Id = 2}});
  // Title 1 names property 2 twice, with 5 and 20: adding them gives 25, while keeping just one of
  // them gives a different figure.
  tables.Title = list<TitleRow>({{.Id = 1, .Property1 = 2, .Percent1 = 5, .Property2 = 2, .Percent2 = 20},
                                 {.Id = 2, .Property1 = 5, .Percent1 = 50}});
  tables.Vip = list<VipRow>({{.Vip = 1, .HurtPer = 100, .LivePer = 25}});
  tables.Skill =
      list<SkillRow>({{.Id = 1, .SkillId = 21, .Name = "迟缓", .Describe = "减速|10%green|，持续|2秒red"}});

  std::vector<ExpRow> levels;
  // Levels 1 to 79 hold 91 each and level 80 holds -1, so a sum over the whole table must leave
  // the last row out.
  for (int level = 1; level <= 80; ++level) levels.push_back({level, level < 80 ? 91 : -1});
  tables.Exp = list(levels);

  std::vector<OpeningRow> features;
  // The position in this list becomes the first field, counted from 1: the first row is {1, 5} and
  // the fourth {4, 30}. A level inserted in the middle renumbers those behind it.
  for (const int level : {5, 4, 25, 30, 12, 8, 18, 2, 1, 6, 35, 40}) {
    features.push_back({static_cast<int>(features.size()) + 1, level});
  }
  tables.Opening = list(features);
}

}  // namespace dusk::test::sample
