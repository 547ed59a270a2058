// A new player's way to the first partner, with nothing but touches and what the stages drop.

#include "NewcomerJourney.h"
#include "SliderCheck.h"
#include "battle/world/MonsterFactory.h"
#include "engine/scene/Director.h"
#include "pilot/Sight.h"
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
    const auto gun = betterGun();
    play({"tap Button_pack", "until BackpageLayer", "wait 1.5"});
    if (gun) {
      pilot().tap(cellOf(*gun));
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

  static std::optional<PackId> betterGun() {
    PlayMgr& player = PlayMgr::getInstance();
    const PackId held = lead().useWeaponInfo[1];
    PackId best = held;
    for (const GoodsRecord* gun : DataHelper::getGoodsListByType(GoodsType::WEAPON)) {
      if (!gun->isInBag() || gun->Level > level()) continue;
      if (player.getMilPowerById(gun->Id) > player.getMilPowerById(best)) best = gun->Id;
    }
    return best == held ? std::nullopt : std::optional(best);
  }

  static const Node& cellOf(PackId gun) {
    for (const Node* node : pilot::shownNodes()) {
      if (node->name().starts_with("weaponModelCell") && PackId{node->tag()} == gun &&
          pilot::rectOnScreen(*node))
        return *node;
    }
    throw std::runtime_error("the best gun is not on the first page");
  }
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
