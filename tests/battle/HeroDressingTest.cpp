/*
 * Checks which pictures a hero's skeleton shows once clothes are put on. Clothes are listed by
 * slot in fashionCloth of the hero's record, and the tests compare the image path attached to a
 * named body part for the lead hero, a partner, and arena copies made by createBadHero.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

constexpr int kHelmet = 2031, kShoes = 2064, kCowboy = 113, kCowboySkeleton = 101;

class HeroDressing : public BattleTest {
 protected:
  static std::string pictureOf(const MonsterBase& unit, std::string_view part) {
    return std::string(unit.skeletonNode->attachmentImage(fmt::format("images/{}", part)));
  }
};

// A helmet drawn for the lead hero would give the others his face.
TEST_F(HeroDressing, AnArenaCopyWearsItsClothesInItsOwnCutAndPartnersGoUndressed) {
  soldier.fashionCloth = {{EQUIP_TYPE::HELMET, kHelmet}, {EQUIP_TYPE::SHOE, kShoes}};
  start();
  const Hero& partner = addPartner(2);
  EXPECT_EQ(pictureOf(hero(), "sheji"), "interface/equip/2031/sheji.png");
  EXPECT_EQ(pictureOf(partner, "sheji"), "");

  for (const int id : {2, 3}) {
    // Keeps the soldier's clothes and changes only the ids, so the hero folder in the path is the
    // sole difference from the lead hero's pictures.
    BattleHeroRecord rival = soldier;
    rival.Id = id;
    rival.resId = id;
    const Hero& copy = units().createBadHero(rival);
    EXPECT_EQ(pictureOf(copy, "sheji"), fmt::format("interface/equip/2031/hero{}/sheji.png", id));
    EXPECT_EQ(pictureOf(copy, "zj"), fmt::format("interface/equip/2064/hero{}/zj.png", id));
  }

  // A costume belongs to one skeleton, and dresses the whole of it.
  BattleHeroRecord cowboy = soldier;
  cowboy.Id = 2;
  cowboy.resId = kCowboySkeleton;
  // The helmet and shoes copied from the soldier are still in the record. The costume must win
  // over both, so head and foot parts come from 113 and not from 2031 or 2064.
  cowboy.fashionCloth[EQUIP_TYPE::CLOTH] = kCowboy;
  const Hero& dressed = units().createBadHero(cowboy);
  EXPECT_EQ(pictureOf(dressed, "tou"), "interface/equip/113/tou.png");
  EXPECT_EQ(pictureOf(dressed, "hb"), "interface/equip/113/hb.png");
  EXPECT_EQ(pictureOf(dressed, "zj"), "interface/equip/113/zj.png");
}

}  // namespace
}  // namespace dusk::test
