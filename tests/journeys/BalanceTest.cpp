// A sample of the campaign, fought by the pilot. tools/play-campaign fights all of it.

#include <fmt/format.h>

#include "BattleJourney.h"
#include "server/model/Player.h"

namespace dusk::test {
namespace {

constexpr int kVariants = 16;

class CampaignStage : public BattleJourney, public testing::WithParamInterface<int> {};

TEST_P(CampaignStage, IsWonOnItsEasiestVariantWithFittingGearInGoodTime) {
  arrive(GetParam());
  play(fmt::format("battle {}", (GetParam() - 1) * kVariants + 1));
  const wire::Value answer = play("fight 240");
  EXPECT_EQ(answer["result"], wire::Value("win"));
  EXPECT_GE(wire::decode<int>(answer["seconds"]), 40);
}

// 47 ends with the machine, whose fireballs must be jumped, and 49 with the giant that hits can heal.
INSTANTIATE_TEST_SUITE_P(, CampaignStage, testing::Values(5, 18, 47, 49, 80));

// Boss attacks that take half the life or more, on the seeds where the pilot once failed to get out of the
// way.
struct Peril {
  int stage;
  std::uint64_t seed;
  const char* what;
};

class BossAttack : public BattleJourney, public testing::WithParamInterface<Peril> {};

TEST_P(BossAttack, IsEvadedAsAPlayerWouldWhoSeesItComing) {
  options.seed = GetParam().seed;
  arrive(GetParam().stage);
  play(fmt::format("battle {}", (GetParam().stage - 1) * kVariants + 1));
  EXPECT_EQ(wire::decode<std::string>(play("fight 240")["result"]), "win") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(, BossAttack,
                         testing::Values(Peril{23, 6, "a beam, from under a low ceiling"},
                                         Peril{37, 3, "two beams close after each other"},
                                         Peril{37, 13, "a beam from a snake that falls as she charges"},
                                         Peril{37, 29, "a beam, where a floor above leaves no room to jump"},
                                         Peril{39, 2, "the bombs of a bomber who has died"},
                                         Peril{25, 13, "tornadoes that fall off a ledge"},
                                         Peril{57, 1, "a tornado that is born on the hero"}),
                         [](const auto& peril) {
                           return fmt::format("Stage{}Seed{}", peril.param.stage, peril.param.seed);
                         });

using Campaign = BattleJourney;

// The two-headed giant winds up, then for three seconds every hit heals it fivefold. This pistol's tearing
// rounds bite on while their target walks, so a hand that fires on through the wind-up heals it each time by
// more than it lost; a player who sees the heads come out holds fire. The gun is that of a pilot's life
// which met the giant after its partners had fallen.
TEST_F(Campaign, TheTwoHeadedGiantIsBeatenWithAGunWhoseWoundsBiteOn) {
  constexpr int kStage = 49;
  arrive(46, [](server::Call& call) {
    for (auto& [id, hero] : call.player().character().Heroes) {
      if (id != kLeadHero) hero.State = HeroState::Resting;
    }
    server::Player player = call.player();
    const PackId pistol = player.grant(ItemId{25500040}, 1).front().Id;
    player.goods(pistol).Level = 45;
    player.goods(pistol).Parts =
        parseParts(R"({"1":41001013,"2":42006012,"3":43001013,"4":44006012,"5":45001013,"6":46006012})");
    player.wear(kLeadHero, pistol);
  });
  play(fmt::format("battle {}", (kStage - 1) * kVariants + 1));
  const wire::Value answer = play("fight 240");
  EXPECT_EQ(answer["result"], wire::Value("win")) << answer.dump();
}

TEST_F(Campaign, TheHardestVariantOfALateStageIsLostWithStarterGear) {
  constexpr int kStage = 70;
  arrive(1, [](server::Call& call) { call.player().raiseTo(kLeadHero, kStage); });
  play(fmt::format("battle {}", kStage * kVariants));
  const wire::Value answer = play("fight 240");
  EXPECT_EQ(answer["result"], wire::Value("loss"));
  EXPECT_EQ(wire::decode<int>(answer["lowestLife"]), 0);
}

}  // namespace
}  // namespace dusk::test
