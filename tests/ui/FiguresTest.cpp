/*
 * Checks how hero, partner and monster skeletons are found, dressed and posed. Goods are sorted
 * into slots, the fashion decides the skeleton, and images from the goods' folders then replace
 * single attachments of it. Most tests use a small table of six goods made by the fixture, while
 * others go through the real game data and every skeleton, because an absent picture causes no
 * failure by itself. The last test covers loading and releasing through SpineCache.
 */
#include <gmock/gmock.h>

#include "core/figures/SpineCache.h"
#include "core/state/Tables.h"
#include "engine/base/ContentPaths.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "player/PlayMgr.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/figures/HeroFigure.h"
#include "ui/figures/SpineHelper.h"

namespace dusk::test {
namespace {

using namespace UiHelperMgr;

constexpr ItemId kNone{}, kSniper{1}, kPistol{2}, kHelmet{3}, kShoes{4}, kPirate{5}, kOddFashion{6};

class FiguresTest : public EngineTest {
 protected:
  FiguresTest() {
    using enum GoodsType;
    // PathId names the folder of the pictures. SubType is the kind of gun for a weapon and the
    // body slot for equipment, where 5 is the fashion. The last row has a PathId for which there
    // is no skeleton.
    tables().Equip = RowMap<EquipRow>({{.Id = kSniper, .Type = WEAPON, .SubType = 2, .PathId = 1023},
                                       {.Id = kPistol, .Type = WEAPON, .SubType = 5, .PathId = 1051},
                                       {.Id = kHelmet, .Type = EQUIP, .SubType = 1, .PathId = 2031},
                                       {.Id = kShoes, .Type = EQUIP, .SubType = 4, .PathId = 2064},
                                       {.Id = kPirate, .Type = EQUIP, .SubType = 5, .PathId = 115},
                                       {.Id = kOddFashion, .Type = EQUIP, .SubType = 5, .PathId = 999}});
  }

  // The folder that the part's picture comes from, or "" if it is the skeleton's own.
  static std::string folderOf(const SkeletonNode& skeleton, std::string_view part) {
    // For interface/equip/1023/jjq.png this gives 1023. A picture cut for another hero lies one
    // folder deeper and would give hero2, so the helper suits figures that use the common cut.
    return std::filesystem::path(skeleton.attachmentImage(fmt::format("images/{}", part)))
        .parent_path()
        .filename();
  }

  // Counts the attachments that show a picture from elsewhere in place of the skeleton's own.
  static int swapsIn(const SkeletonNode& skeleton) {
    return std::ranges::count_if(skeleton.data().attachments, [&](const auto& one) {
      return !skeleton.attachmentImage(one.name).empty();
    });
  }
};

// Another player's worn goods come in any order; a figure dresses each in its own slot.
TEST_F(FiguresTest, WornGoodsInAnyOrderGoToTheirOwnSlots) {
  // The weapon comes first and body slots 1 to 5 follow. Of the two guns the pistol is kept
  // because it comes first in the input, although the sniper has the lower id.
  EXPECT_EQ(goodsListOf(std::vector{kShoes, kPirate, kPistol, kHelmet, kSniper}),
            (GoodsList{kPistol, kHelmet, kNone, kNone, kShoes, kPirate}));
  // Without a weapon the list has no leading entry for one, so the shoes of slot 4 are at index 3
  // here and at index 4 above.
  EXPECT_EQ(goodsListOf(std::vector{kShoes, ItemId{777}}), (GoodsList{kNone, kNone, kNone, kShoes, kNone}))
      << "without a weapon, and without goods that the table lacks";
  const auto [skeleton, gun] = createHeroSpine(goodsListOf(std::vector{kShoes, kHelmet, kSniper}));
  EXPECT_EQ(gun.type, GUN_TYPE::SNIPER);
  EXPECT_EQ(folderOf(*skeleton, "tou"), "2031");
  EXPECT_EQ(folderOf(*skeleton, "zj"), "2064");
}

TEST_F(FiguresTest, AListGivesTheFirstWeaponAndFillsEmptySlotsWithDefaults) {
  // The entries are not in their slots on purpose. The sniper is the first weapon in the list; the
  // pistol behind it must not be put on.
  const auto [skeleton, gun] = createHeroSpine(GoodsList{kHelmet, kNone, kSniper, kNone, kShoes, kPistol});
  EXPECT_EQ(gun.type, GUN_TYPE::SNIPER);
  EXPECT_EQ(gun.weapon->Id, kSniper);
  // The idle animation is named after the part that the gun uses, so it also shows which gun was
  // chosen.
  EXPECT_EQ(skeleton->currentAnimation(kFigureTrack), "generalidle_jjq");
  // The pistol's part zlsq keeps the skeleton's own picture. An empty slot may still get one from
  // the default folder, as sbs does.
  const std::pair<const char*, const char*> expected[] = {
      {"jjq", "1023"}, {"zlsq", ""}, {"tou", "2031"}, {"ss", ""}, {"sbs", "default"}, {"zj", "2064"}};
  for (const auto& [part, folder] : expected) EXPECT_EQ(folderOf(*skeleton, part), folder) << part;

  EXPECT_EQ(skeleton->data().attachments[0].frame->texture->format(), PixelFormat::RGBA4444);
  EXPECT_EQ(TextureCache::getInstance().find("interface/equip/1023/jjq.png")->format(),
            PixelFormat::RGBA4444);
  // The figure's textures are loaded in the smaller 16-bit format. The default has to be back at
  // RGBA8888 afterwards, or every later texture would lose colour depth.
  EXPECT_EQ(TextureCache::getInstance().defaultFormat(), PixelFormat::RGBA8888);

  const HeroFigure unarmed = createHeroSpine(GoodsList{kShoes});
  // Without a weapon the row pointer is null, so a caller has to test it, but the figure still
  // gets an idle animation.
  EXPECT_EQ(unarmed.gun.weapon, nullptr);
  EXPECT_EQ(unarmed.skeleton->currentAnimation(kFigureTrack), "generalidle_zdbq");
  EXPECT_EQ(folderOf(*unarmed.skeleton, "yj"), "2064");
}

TEST_F(FiguresTest, WithoutAListTheFigureWearsWhatTheLeadHeroDoes) {
  const auto worn = [](int id, ItemId item, int position) {
    return PackRow{
        .Id = PackId{id}, .ItemId = item, .HeroId = 1, .Position = position, .ExistTime = kNeverExpires};
  };
  tables().Hero = RowList<HeroBaseRow>({{{}, kLeadHero}});
  PlayMgr& model = PlayMgr::getInstance();
  // The pistol is at position 102, the second of the two weapon places named in WeaponPosi below.
  // The helmet and the fashion use their slot numbers as positions.
  model.setPackData({worn(1, kPistol, 102), worn(2, kHelmet, 1), worn(3, kPirate, 5)});
  model.setHeroData({{.HeroId = 1, .WeaponPosi = "101,102"}});

  const HeroFigure pirate = createHeroSpine();
  EXPECT_EQ(pirate.skeleton->data().file, "spine/hero/101/skeleton.json");
  // The fashion covers the helmet, so the head comes from folder 115 and not from 2031.
  EXPECT_EQ(folderOf(*pirate.skeleton, "tou"), "115");
  EXPECT_EQ(folderOf(*pirate.skeleton, "zlsq"), "1051");

  // With the fashion taken off, the helmet that was worn all along shows again.
  model.setFashinCloth(1, EQUIP_TYPE::CLOTH, kEmptySlot);
  EXPECT_EQ(folderOf(*createHeroSpine().skeleton, "tou"), "2031");
  // A fashion without a skeleton gives a figure whose skeleton is null.
  EXPECT_FALSE(createHeroSpine(GoodsList{kOddFashion}).skeleton);
}

TEST_F(FiguresTest, EachFashionHasItsSkeletonAndAllItsImages) {
  // Each entry holds a fashion, the skeleton it uses and the number of pictures it replaces. For
  // example, 113 and 115 share skeleton 101 and replace 23 each, while 135 has skeleton 102 to
  // itself and replaces none.
  const std::array<int, 3> fashions[] = {{1, 1, 0},    {2, 2, 0},      {3, 3, 0},     {113, 101, 23},
                                         {114, 1, 22}, {115, 101, 23}, {135, 102, 0}, {136, 103, 0}};
  for (const auto [fashion, skeletonId, swaps] : fashions) {
    EXPECT_EQ(SpineHelper::getHeroSpineIdByFashionId(fashion), skeletonId);
    const auto skeleton = SpineHelper::getHeroSpineByFashionId(fashion);
    SpineHelper::exchangeFashionByPathId(*skeleton, fashion);
    EXPECT_EQ(swapsIn(*skeleton), swaps) << fashion;
    // There are no pictures for 999, so the attempt must leave the figure as it was, with the same
    // count.
    SpineHelper::exchangePartByTypeAndPathId(*skeleton, Constant::EquipType::RifleGun, 999);
    EXPECT_EQ(swapsIn(*skeleton), swaps) << fashion;
  }
}

// A missing image is only logged, so nothing else would notice. Heroes 2 and 3 wear clothes of their own cut.
TEST_F(FiguresTest, EveryGunAndGarmentOfTheGameShowsOnEachHero) {
  // Reads the game's own tables, not the six rows of the fixture, so goods added to the game are
  // covered without a change here.
  JsonMgr game(contentDir() / "src/json");
  game.create();
  for (const int hero : {1, 2, 3}) {
    const auto skeleton = SpineHelper::getHeroSpineByFashionId(hero);
    for (const EquipRow& row : game.Equip) {
      const bool gun = row.Type == GoodsType::WEAPON;
      // Leaves out what isn't a gun or a garment for one of the body slots.
      if (!gun && (row.Type != GoodsType::EQUIP || row.SubType > std::ssize(kBodySlots))) continue;
      const auto type = gun ? Constant::equipTypeOf(GunType(row.SubType)) : Constant::EquipType(row.SubType);
      SpineHelper::exchangePartByTypeAndPathId(*skeleton, type, row.PathId, hero);
      // Guns, and all goods on hero 1, use the common pictures. A garment on hero 2 comes from a
      // subfolder, as in interface/equip/2031/hero2/tou.png.
      const std::string cut = gun || hero == 1 ? "" : fmt::format("hero{}/", hero);
      for (const std::string_view part : Constant::EquipSlotParts(type)) {
        ASSERT_EQ(skeleton->attachmentImage(fmt::format("images/{}", part)),
                  fmt::format("interface/equip/{}/{}{}.png", row.PathId, cut, part))
            << row.Name << " on hero " << hero;
      }
    }
  }
}

// The backpack shows a partner so, whatever it wears.
TEST_F(FiguresTest, APartnerShowsItsFirstGunButNoClothes) {
  const auto worn = [](int id, ItemId item, int position) {
    return PackRow{
        .Id = PackId{id}, .ItemId = item, .HeroId = 2, .Position = position, .ExistTime = kNeverExpires};
  };
  tables().Hero = RowList<HeroBaseRow>({{{}, kLeadHero}, {{}, 2}});
  PlayMgr& model = PlayMgr::getInstance();
  // Place 101 is empty and the pistol is at 103, so the first gun isn't in the first place. The
  // helmet and the fashion are worn to prove that neither is shown.
  model.setPackData({worn(1, kPistol, 103), worn(2, kHelmet, 1), worn(3, kPirate, 5)});
  model.setHeroData({{.HeroId = 1}, {.HeroId = 2, .WeaponPosi = "101,103"}});

  const auto partner = createPartnerSpine(*model.getHeroIdData(2), 1);
  EXPECT_EQ(partner->data().file, "spine/hero/2/skeleton.json");
  EXPECT_EQ(partner->currentAnimation(kFigureTrack), "generalidle_zlsq");
  const std::pair<const char*, const char*> expected[] = {
      {"tou", ""}, {"sheji", ""}, {"sbs", ""}, {"zlsq", "1051"}};
  for (const auto& [part, folder] : expected) EXPECT_EQ(folderOf(*partner, part), folder) << part;

  // Empties the third place, which held the only gun; a partner without one plays no animation.
  model.setUseWeapon(2, 3, kEmptySlot);
  EXPECT_EQ(createPartnerSpine(*model.getHeroIdData(2), 1)->currentAnimation(kFigureTrack), "");
}

TEST_F(FiguresTest, EveryHeroHasEveryActionAndGun) {
  for (const int id : {1, 2, 3, 101, 102, 103}) {
    SkeletonNode& hero = scene().add<SkeletonNode>(SpineCache::getInstance().getHeroSpineDataById(id));
    for (int kind = 1; kind <= static_cast<int>(GunType::GatlinGun); ++kind) {
      for (const auto& [state, name] : Monster_Animations(GunType(kind))) hero.setAnimation(0, name, false);
      // The sum gives a picture folder for each kind of gun: kind 5 leads to 1051, for instance.
      SpineHelper::exchangePartByTypeAndPathId(hero, Constant::equipTypeOf(GunType(kind)), 1001 + 10 * kind);
    }
    // The guns are put on one after another without taking any off, so the replaced parts add up
    // to 8 by the end.
    EXPECT_EQ(swapsIn(hero), 8) << id;
  }
}

TEST_F(FiguresTest, TheAnglesOfAimingUpRaiseTheGunsOfHeroesAndMonstersAlike) {
  SpineCache& cache = SpineCache::getInstance();
  // The second value is the sign of the angles: the monster's skeleton needs them reversed for the
  // same movement.
  for (const auto& [data, sense] :
       {std::pair{cache.getHeroSpineDataById(1), 1.f}, std::pair{cache.getMonsterSpineDataById(5), -1.f}}) {
    SkeletonNode& unit = scene().add<SkeletonNode>(data);
    // Taken before any bone is turned, as the height to compare with.
    const Vec2 level = unit.bonePosition("qiang");
    for (const auto& [bone, degrees] :
         {std::pair{"youshangbi", 70}, {"shenti", 20}, {"tou", 15}, {"zuoshangbi", 90}})
      unit.setBoneRotation(bone, degrees * sense);
    EXPECT_GT(unit.bonePosition("qiang").y, level.y + 20);
    // Tilting the body must not lift these two bones with it; the gun alone has to rise.
    EXPECT_LT(unit.bonePosition("youjiao").y, 15);
    EXPECT_LT(unit.bonePosition("zuojiao").y, 15);
  }
}

TEST_F(FiguresTest, APreloadBringsSmallFormsAndSkipsUnknownIds) {
  SpineCache& cache = SpineCache::getInstance();
  // 77 and 99 are unknown and add no step. The three known ids make four steps, because an id can
  // need more than one skeleton.
  EXPECT_EQ(cache.planPreload({1, 77}, {14, 3, 99}).size(), 4u);
  EXPECT_EQ(cache.getMonsterSpineDataById(99), nullptr);

  // The plan is a list of functions, and the loading is done by calling them.
  for (const auto& step : cache.planPreload({}, {3})) step();
  EXPECT_TRUE(TextureCache::getInstance().find("spine/monster/1003/skeleton.png"));
  // A weak pointer doesn't keep the data alive, so it expires if the cache was the last owner. The
  // next request then loads the data again.
  const std::weak_ptr data = cache.getMonsterSpineDataById(3);
  cache.clear();
  EXPECT_TRUE(data.expired());
  EXPECT_NE(cache.getMonsterSpineDataById(3), nullptr);

  EXPECT_EQ(SpineConfig(30)->path, "spine/card/127/skeleton");
  // An id that has no monster data above still gets a path here.
  EXPECT_EQ(getWorldBossSmallMonster(99), "spine/small/small_1025/skeleton");
}

}  // namespace
}  // namespace dusk::test
