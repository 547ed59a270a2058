// A new player's way to the first partner, with nothing but touches and what the stages drop.

#include "NewcomerJourney.h"
#include "SliderCheck.h"
#include "battle/world/MonsterFactory.h"
#include "engine/scene/Director.h"
#include "pilot/Sight.h"
#include "pilot/life/Bag.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Guide.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::test {
namespace {

using enum Guide;

constexpr int kPartner = 2;
constexpr int kPartnerLevel = 12;
// Looks at the screen between two battles, and battles in all; more would be a dead end, or a grind.
constexpr int kMostLooks = 40;
constexpr int kMostBattles = 20;
// What the first hour must give a person who plays it.
constexpr double kNoviceMostMinutes = 45;
constexpr int kNoviceBattlesPerLoss = 4;
constexpr int kBetterGunWithin = 5;
constexpr int kLongestBossWithFirstGun = 60;

class FirstHour : public NewcomerJourney {
 protected:
  // Deals with guides, notices and open screens until the street is free or a guide has led into a battle.
  void settle() {
    for (int looks = 0; looks < kMostLooks; ++looks) {
      play("wait 1.5");
      if (sees("LoadingLayer")) continue;
      if (status() == GameStatus::Battle) return;
      if (GuideConfig::SECTION() != None) {
        play("follow");
      } else if (!closeSomething() && sees("Button_gobattle")) {
        return;
      }
    }
    play("until Button_gobattle 0");
    throw std::runtime_error("the street never came free");
  }

  void wearWhatIsBetter() {
    const auto gun = pilot::betterGun();
    play({"tap Button_pack", "until BackpageLayer", "wait 1.5"});
    if (gun) {
      const Node* cell = pilot::weaponCellOf(*gun);
      if (!cell) throw std::runtime_error("the best gun is not on the first page");
      pilot().tap(*cell);
      play({"wait 1", "tap equip_Button"});
      awaitPowerRise();
      EXPECT_EQ(lead().useWeaponInfo[1], *gun);
    }
    play({"tap equipBtn_Image", "wait 1.5", "tap equipsortMilPower_Button"});
    awaitPowerRise();
    play("tap Button_return");
  }

  void enterOfferedStage() {
    play({"tap Button_gobattle", "until Button_start 20", "wait 1", "tap Button_start", "wait 0.5"});
    if (!sees("VerCode")) return;
    slideToMarker(pilot());
    play("tap Button_start");
  }

  // How the way to the partner went.
  struct Figures {
    int battles = 0;
    int losses = 0;
    double battleSeconds = 0;
    std::optional<int>
        betterGunIn;  // the battle after which another gun, better than the first, lay in the bag
    int longestBossWithFirstGun = 0;  // seconds that a boss stood while the first gun was the best
    int drySeconds = 0;               // with not a round left in any gun
  };

  void fight(std::string_view hand, Figures& figures) {
    play({"until Button_Pause 20", "wait 1"});
    const wire::Value outcome = play(fmt::format("fight {}", hand));
    ASSERT_NE(outcome["result"], wire::Value("timeout")) << "at level " << level();
    const auto seconds = [&](std::string_view name) {
      return static_cast<int>(*outcome[name].as<std::int64_t>());
    };
    figures.battleSeconds += seconds("seconds");
    figures.drySeconds += seconds("drySeconds");
    if (!figures.betterGunIn)
      figures.longestBossWithFirstGun = std::max(figures.longestBossWithFirstGun, seconds("bossSeconds"));
    if (outcome["result"] == wire::Value("win")) {
      play({"until card1", "tap card1", "until Button_getReward", "tap Button_getReward"});
    } else {
      play("wait 1");
      ++figures.losses;
      play(sees("ReLiveLayer") ? "tap cancel_Button" : "follow");
    }
    ASSERT_TRUE(pilot().waitUntil([] { return status() == GameStatus::Hub; }, 30));
  }

  // From naming to the partner's level, wearing what is better between the battles.
  Figures playToThePartner(std::string_view hand) {
    enterTutorialBattle();
    play("follow");
    // The tutorial hands him his gun and has him upgrade it; a better one is another that beats it.
    const PackId firstGun = lead().useWeaponInfo[1];
    Figures figures;
    while (status() == GameStatus::Battle || level() < kPartnerLevel) {
      if (++figures.battles > kMostBattles) {
        ADD_FAILURE() << "still at level " << level();
        return figures;
      }
      if (status() == GameStatus::Hub) {
        wearWhatIsBetter();
        settle();
      }
      if (status() == GameStatus::Hub) enterOfferedStage();
      fight(hand, figures);
      if (HasFatalFailure()) return figures;
      if (!figures.betterGunIn && strongestGunPowerBeside(firstGun) > powerOf(firstGun))
        figures.betterGunIn = figures.battles;
      settle();
    }
    RecordProperty("battles", figures.battles);
    RecordProperty("losses", figures.losses);
    RecordProperty("battleMinutes", fmt::format("{:.1f}", figures.battleSeconds / 60));
    RecordProperty("betterGunIn", figures.betterGunIn.value_or(0));
    RecordProperty("longestBossWithFirstGun", figures.longestBossWithFirstGun);
    RecordProperty("minutes", minutes());
    return figures;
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
  bool closeSomething() {
    for (const std::string button :
         {"NewPartnerLayer/confirm_Button", "OpenLevelLayer/close_Button", "get_Panel/confirm_Button",
          "NoticLayerWidget/confirm_Button", "Button_return"}) {
      if (!sees(button)) continue;
      play("tap " + button);
      return true;
    }
    return false;
  }

  void awaitPowerRise() {
    play("wait 1");
    ASSERT_TRUE(pilot().waitUntil([this] { return !sees("RequestShield"); }, 10));
    play("wait 1");
  }

  static int powerOf(PackId goods) { return PlayMgr::getInstance().getMilPowerById(goods).value_or(0); }
  static int strongestGunPowerBeside(PackId first) {
    int most = 0;
    for (const GoodsRecord* gun : DataHelper::getGoodsListByType(GoodsType::WEAPON))
      if (gun->Id != first) most = std::max(most, powerOf(gun->Id));
    return most;
  }
};

TEST_F(FirstHour, LeadsFromNamingToTheFirstPartner) {
  ASSERT_NO_FATAL_FAILURE(playToThePartner(""));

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

// A person's hand gets there within the first three quarters of an hour of battle, rarely beaten, and soon
// with a better gun than the one that the tutorial gave, which meets no boss that stands for minutes. What
// the stages drop keeps the guns loaded.
TEST_F(FirstHour, IsWithinANovicesReach) {
  const Figures figures = playToThePartner("--novice");
  ASSERT_FALSE(HasFailure());
  EXPECT_LE(figures.battleSeconds / 60, kNoviceMostMinutes);
  EXPECT_LE(figures.losses * kNoviceBattlesPerLoss, figures.battles);
  ASSERT_TRUE(figures.betterGunIn.has_value());
  EXPECT_LE(*figures.betterGunIn, kBetterGunWithin);
  EXPECT_LT(figures.longestBossWithFirstGun, kLongestBossWithFirstGun);
  EXPECT_EQ(figures.drySeconds, 0);
}

}  // namespace
}  // namespace dusk::test
