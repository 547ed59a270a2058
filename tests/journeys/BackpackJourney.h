#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/request/RequestLayer.h"
#include "core/state/Data.h"
#include "engine/skeleton/SkeletonNode.h"
#include "pilot/Sight.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Backpack.h"
#include "server/Server.h"
#include "support/JourneyTest.h"
#include "support/Stock.h"

namespace dusk::test {

// A player past the tutorial, in fitting gear, at the open backpack.
class BackpackJourney : public JourneyTest {
 protected:
  using Edit = std::function<void(server::Call&)>;

  void edit(const Edit& change) {
    pilot().game().server()->edit(pilot().game().options().build.desktopAccount, change);
  }
  void logIn() {
    play({"until Button_login", "wait 1"});
    if (sees("hadKnow_Button")) play({"tap hadKnow_Button", "wait 0.5"});
    // A dialog, such as that of a title gained, may stand over the hub at once.
    play("tap Button_login");
    awaitDrawn("Button_pack", 30);
    play("wait 2");
  }
  // The bag holds only what `stock` gives.
  void enterHub(int level, const Edit& stock) {
    play("account " + std::to_string(level));
    edit(emptyBag);
    edit(stock);
    logIn();
  }
  void openBackpack(int level, const Edit& stock) {
    enterHub(level, stock);
    play({"tap Button_pack", "wait 1.2"});
  }
  // Waits out whatever the tap sets off: a reply, a fill, a switch of heroes.
  void tap(const std::string& target) { play({"tap " + target, "wait 1"}); }
  void skipShow() { play({"until milPowerBg 1", "tap RequestShield"}); }

  static PackId goodsIn(std::string_view cell) { return PackId{node(cell).tag()}; }
  static SkeletonNode* figureIn(std::string_view host) {
    for (Node* child : node(host).children()) {
      if (auto* figure = dynamic_cast<SkeletonNode*>(child)) return figure;
    }
    throw std::runtime_error(std::string(host) + " holds no figure");
  }
  // The picture that the hero panel's figure shows for that part.
  static std::string shownPicture(std::string_view part) {
    return std::string(figureIn("hero_Image")->attachmentImage(fmt::format("images/{}", part)));
  }
  static int shownPower() { return std::stoi(text("milPower_AtlasLabel")); }
  static const HeroRecord& hero(int id = kLeadHero) { return *PlayMgr::getInstance().getHeroIdData(id); }
  template <class C>
  C last() {
    const auto all = sent(C::kCommand);
    return wire::decode<C>(all.at(all.size() - 1).request.p);
  }

  // Sends again whatever a spoilt exchange left waiting, until nothing waits.
  void resendWhatWaits() {
    for (int second = 0; second < 40; ++second) play(sees("Button_retry") ? "tap Button_retry" : "wait 1");
  }

  // Leaves a battle that the monkey left running, as a player would. Until a battle reports, what its kills
  // taught the hero is the game's alone.
  void leaveBattle() {
    static constexpr const char* kWaysOut[] = {
        "ReLiveLayer/cancel_Button",   "leave_Button", "card1", "Button_getReward", "left_Button",
        "BackpageLayer/Button_return", "Button_Pause"};
    for (int step = 0; step < 40 && Data::getInstance().Status != GameStatus::Hub; ++step) {
      const auto way = std::ranges::find_if(kWaysOut, [&](const char* name) { return sees(name); });
      // Where nothing leads out, a guide may want something first, or the next screen is on its way.
      pilot().run(way == std::end(kWaysOut) ? "follow 1" : fmt::format("tap {}", *way));
      play("wait 1");
    }
  }

  // Closes what stands over the hub, frontmost first, as a player would. Some screens, such as the titles,
  // settle the hero's power only as they close.
  void leaveScreens() {
    static constexpr const char* kWaysOut[] = {"\"取消\"", "close_Button", "Button_close_sl",
                                               "Button_return"};
    // A way out that is still there once tapped, such as a "取消" that only reads so, leads nowhere.
    std::set<const Node*> leadNowhere;
    const auto takeOne = [&] {
      return std::ranges::any_of(kWaysOut, [&](const char* name) {
        const Node* way = pilot::findOnScreen(pilot::Arguments(name).target("a way out"));
        if (!way || leadNowhere.contains(way)) return false;
        const wire::Value answer = pilot().run(fmt::format("tap {}", name));
        const bool* tapped = answer["ok"].as<bool>();
        if (!tapped || !*tapped) return false;
        play("wait 1");
        if (pilot::findOnScreen(pilot::Arguments(name).target("a way out")) == way) leadNowhere.insert(way);
        return true;
      });
    };
    for (int step = 0; step < 40; ++step) {
      if (!takeOne()) break;
    }
  }

  // Plays on a good network until nothing waits, leaves as a player would, and compares with the server. The
  // host's sheets lie over everything, the retry overlay too, so a command that lost its answer below one is
  // sent again only once the screens, and the sheet with them, are left.
  void endAndCompare() {
    network->spoilAtRandom(std::nullopt);
    // Leaving the screens may uncover a command that waits to be sent again; each round sends it.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
      resendWhatWaits();
      leaveBattle();
      resendWhatWaits();
      leaveScreens();
      if (RequestLayer::getInstance().isIdle()) break;
    }
    ASSERT_TRUE(RequestLayer::getInstance().isIdle()) << "a command still waits for its answer";
    expectSameAfterLogin();
  }

  // The server must tell the same story as the screen did.
  void expectSameAfterLogin() {
    const std::vector<std::string> before = belongings();
    launch();
    logIn();
    EXPECT_THAT(belongings(), testing::ElementsAreArray(before));
  }

 protected:
  // What the player has, one line for the purse and one for each goods and hero.
  static std::vector<std::string> belongings() {
    const UserRecord& user = Data::getInstance().getUserData();
    std::vector<std::string> lines{
        fmt::format("money {} {} {}, bought {}, vip {}, level {} at {}, cells {} {} {} {}, title {}, rank {}",
                    user.Coin, user.Gold, user.Score, user.RmbGold, user.Vip, user.Lv, user.Exp,
                    user.WeaponNum, user.EquipNum, user.ToolNum, user.PartNum, user.Title, user.RankId)};
    for (const auto& [id, goods] : PlayMgr::getInstance().getPack()) {
      if (goods.Num == 0) continue;
      lines.push_back(fmt::format("{}: {} x{} on {} at {}, level {} {}, parts {}", id, goods.ItemId,
                                  goods.Num, goods.HeroId, goods.Position, goods.Level, goods.IntensifyLv,
                                  formatParts(goods.Part)));
    }
    for (const auto& [id, owned] : PlayMgr::getInstance().getHeroData()) {
      lines.push_back(fmt::format("hero {}: level {} at {}, power {}, state {}, weapons {}, clothes {}", id,
                                  owned.Level, owned.Exp, owned.MilPower, static_cast<int>(owned.State),
                                  fmt::join(owned.useWeaponInfo, " "), fmt::join(owned.fashionCloth, " ")));
      lines.push_back(fmt::format("skills {} of {}", fmt::join(owned.equippedSkills(), " "),
                                  wire::encode(owned.SkillList).dump()));
    }
    return lines;
  }
};

}  // namespace dusk::test
