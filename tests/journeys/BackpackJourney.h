#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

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
    play({"tap Button_login", "until Button_pack 30", "wait 2"});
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
