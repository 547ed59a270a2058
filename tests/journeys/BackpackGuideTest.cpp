/*
 * Runs guided backpack steps from a fresh login and checks both their effect and that they are
 * recorded as done. Each test makes its guide due again in the stock edit, which enterHub applies
 * before logging in, so the client starts with the guide pending.
 */
#include "BackpackJourney.h"
#include "guide/GuideConfig.h"

namespace dusk::test {
namespace {

using server::Call;

void reopen(Call& call, Guide guide) {
  std::erase(call.player().character().GuideIds, GuideStep::GuideType(guide));
}

TEST_F(BackpackJourney, TheWeaponGuideEndsAtOnceWithAnEmptyBag) {
  enterHub(1, [](Call& call) { reopen(call, Guide::OPEN_BAG_AND_USE_WEAPON); });
  ASSERT_EQ(GuideConfig::SECTION(), Guide::OPEN_BAG_AND_USE_WEAPON);
  play({"wait 2", "tap Button_pack", "wait 0.5"});
  EXPECT_EQ(GuideConfig::SECTION(), Guide::None);
  EXPECT_TRUE(GuideStep::isDone(Guide::OPEN_BAG_AND_USE_WEAPON));
  tap("Button_return");
  EXPECT_FALSE(sees("BackpageLayer"));
}

TEST_F(BackpackJourney, ATapThatAGuideAsksForCountsWhileThePagesFill) {
  PackId helmet{};
  enterHub(12, [&](Call& call) {
    reopen(call, Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER);
    // Hero 2 loses every goods entry held in its name, which leaves the helmet slot free for the
    // one given next.
    std::erase_if(call.player().character().Pack, [](const auto& entry) { return entry.second.HeroId == 2; });
    helmet = give(call, helmetItem(6, 12));
  });
  ASSERT_EQ(GuideConfig::SECTION(), Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER);
  // 0.6 is half the 1.2 that openBackpack waits, so the tap on the partner comes before the pages
  // are full.
  play({"wait 2", "tap Button_pack", "wait 0.6", "tap player2_Image", "follow"});
  EXPECT_EQ(hero(2).fashionCloth[EQUIP_TYPE::HELMET], helmet);
  EXPECT_TRUE(GuideStep::isDone(Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER));
}

TEST_F(BackpackJourney, AFullBagOfEquipmentIsSoldUnderGuidance) {
  enterHub(12, [](Call& call) {
    reopen(call, Guide::SELL_WEAPON);
    reopen(call, Guide::SELL_EQUIP);
    give(call, helmetItem(1), 25);
  });
  play("follow");
  // One guided sale takes a full set of picks and leaves the rest of the 25.
  EXPECT_EQ(PlayMgr::getInstance().getEquipNum(GoodsType::EQUIP), 25 - kMostEquipPicks);
  EXPECT_TRUE(GuideStep::isDone(Guide::SELL_EQUIP));
}

}  // namespace
}  // namespace dusk::test
