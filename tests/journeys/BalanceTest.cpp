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

using Campaign = BattleJourney;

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
