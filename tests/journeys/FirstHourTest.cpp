// A new player's way to the first partner, with nothing but touches and what the stages drop.

#include "NewcomerJourney.h"
#include "battle/world/MonsterFactory.h"
#include "engine/scene/Director.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Guide.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::test {
namespace {

using enum Guide;

constexpr int kPartner = 2;
constexpr int kPartnerLevel = 12;
// Battles in all; more would be a grind.
constexpr int kMostBattles = 20;

class FirstHour : public NewcomerJourney {
 protected:
  // Deals with guides, notices and open screens until the street is free or a guide has led into a battle.
  void settle() {
    if (!pilot::settle(life())) throw std::runtime_error("the street never came free");
  }

  void wearWhatIsBetter() { pilot::wearBetterGear(life()); }

  void enterOfferedStage() {
    play({"tap Button_gobattle", "until Button_start 20", "wait 1", "tap Button_start", "wait 0.5"});
    pilot::passSliderCheck(life());
  }

  void fight() {
    play({"until Button_Pause 20", "wait 1"});
    const wire::Value outcome = play("fight");
    ASSERT_NE(outcome["result"], wire::Value("timeout")) << "at level " << level();
    if (outcome["result"] == wire::Value("win")) {
      play({"until card1", "tap card1", "until Button_getReward", "tap Button_getReward"});
    } else {
      play("wait 1");
      play(sees("ReLiveLayer") ? "tap cancel_Button" : "follow");
    }
    ASSERT_TRUE(pilot().waitUntil([] { return status() == GameStatus::Hub; }, 30));
  }

  // A guide that gave up also counts as done, but only one that was played to its end is reported.
  bool wasReported(Guide guide) {
    return std::ranges::any_of(sent(ReportGuide::kCommand), [guide](const pilot::SentCommand& one) {
      return wire::decode<ReportGuide>(one.request.p).Id == GuideStep::GuideType(guide);
    });
  }

  int minutes() {
    return static_cast<int>(static_cast<double>(pilot().director().frameCount()) * kFrameTime / 60);
  }
  static int level() { return PlayMgr::getInstance().getPlayerLv(); }
  static const HeroRecord& lead() { return *PlayMgr::getInstance().getHeroIdData(kLeadHero); }

 private:
  pilot::Life& life() {
    if (!m_life) m_life.emplace(pilot(), pilot::LifeOptions{});
    return *m_life;
  }

  std::optional<pilot::Life> m_life;
};

TEST_F(FirstHour, LeadsFromNamingToTheFirstPartner) {
  enterTutorialBattle();
  play("follow");
  int battles = 0;
  while (status() == GameStatus::Battle || level() < kPartnerLevel) {
    ASSERT_LE(++battles, kMostBattles) << "still at level " << level();
    if (status() == GameStatus::Hub) {
      wearWhatIsBetter();
      settle();
    }
    if (status() == GameStatus::Hub) enterOfferedStage();
    ASSERT_NO_FATAL_FAILURE(fight());
    settle();
  }
  RecordProperty("battles", battles);
  RecordProperty("minutes", minutes());

  for (const Guide guide : {BASE_GUIDE, OPEN_BAG_AND_USE_WEAPON, GO_BATTLE, EQUIP_TITLE, SKILL_UPGRADE,
                            OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER}) {
    EXPECT_TRUE(wasReported(guide)) << "guide " << static_cast<int>(guide);
  }
  // The first box that drops is opened at the arsenal, whichever its kind; that ends both lessons.
  EXPECT_TRUE(wasReported(OPEN_MUNITIONS_WEAPON) || wasReported(OPEN_MUNITIONS_EQUIP));
  EXPECT_NE(Data::getInstance().userList.Title, 0);
  EXPECT_TRUE(DataHelper::ifWearEquipByHeroId(kPartner));

  enterOfferedStage();
  play({"until Button_Pause 20", "wait 2"});
  EXPECT_NE(MonsterFactory::getInstance().findHero(kPartner), nullptr);
}

}  // namespace
}  // namespace dusk::test
