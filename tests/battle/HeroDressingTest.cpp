#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

constexpr int kHelmet = 2031, kShoes = 2064, kSanta = 114, kCowboy = 113, kCowboySkeleton = 101;

class HeroDressing : public BattleTest {
 protected:
  static std::string pictureOf(const MonsterBase& unit, std::string_view part) {
    return std::string(unit.skeletonNode->attachmentImage(fmt::format("images/{}", part)));
  }
};

// A helmet drawn for the lead hero would give the others his face.
TEST_F(HeroDressing, EachHeroWearsItsClothesInItsOwnCutAndACostumeOnlyOnItsOwnSkeleton) {
  soldier.fashionCloth = {{EQUIP_TYPE::HELMET, kHelmet}, {EQUIP_TYPE::SHOE, kShoes}};
  start();
  const Hero& second = addPartner(2);
  soldier.fashionCloth[EQUIP_TYPE::CLOTH] = kSanta;
  const Hero& third = addPartner(3);

  EXPECT_EQ(pictureOf(hero(), "sheji"), "interface/equip/2031/sheji.png");
  EXPECT_EQ(pictureOf(second, "sheji"), "interface/equip/2031/hero2/sheji.png");
  EXPECT_EQ(pictureOf(second, "zj"), "interface/equip/2064/hero2/zj.png");
  // The costume belongs to the lead hero's skeleton: the partner keeps its own and shows its clothes.
  EXPECT_EQ(pictureOf(third, "tou"), "interface/equip/2031/hero3/tou.png");
  EXPECT_EQ(pictureOf(third, "sbs"), "");

  BattleHeroRecord rival = soldier;
  rival.Id = 2;
  rival.resId = kCowboySkeleton;
  rival.fashionCloth[EQUIP_TYPE::CLOTH] = kCowboy;
  const Hero& cowboy = units().createBadHero(rival);
  EXPECT_EQ(pictureOf(cowboy, "tou"), "interface/equip/113/tou.png");
  EXPECT_EQ(pictureOf(cowboy, "hb"), "interface/equip/113/hb.png");
  EXPECT_EQ(pictureOf(cowboy, "zj"), "interface/equip/113/zj.png");
}

}  // namespace
}  // namespace dusk::test
