/*
 * Visits the hub with accounts of several levels and checks what it shows, what it unlocks and how
 * one leaves it. The cases about layout run in three window sizes, calling launchIn before
 * enterHubAs for each. They read the screen from the reply to the tree command, which the
 * fixture's helpers turn into rectangles for overlap and sideBySide to compare. One case turns to
 * the pilot itself and expects it to refuse commands that do not fit the moment.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "support/JourneyTest.h"

namespace dusk::test {
namespace {

class HubJourney : public JourneyTest {
 protected:
  // The argument is a whole pilot command, such as "account 40", and runs before the login so that
  // the hub opens with that account. The notice has to be dismissed before the login button is
  // tapped.
  void enterHubAs(std::string_view account) {
    play({account, "until hadKnow_Button", "wait 0.5", "tap hadKnow_Button", "wait 0.5", "tap Button_login",
          "until Button_pack 30", "wait 3"});
  }

  // A game of its own for each window.
  void launchIn(Size window) {
    // The folder is named after the width alone, which is enough because the three widths used
    // here differ. Both options must be set before the launch.
    options.dataDir = data.path() / std::to_string(static_cast<int>(window.width));
    options.frameSize = window;
    launch();
  }

  // The reply gives four whole numbers in the order of Rect's own fields. Whole numbers also let
  // two rectangles be compared for equality later on.
  static Rect rectOf(const wire::Value& node) {
    const auto& rect = *node["rect"].as<wire::Value::Array>();
    const auto side = [&](int i) { return static_cast<float>(*rect[i].as<std::int64_t>()); };
    return {side(0), side(1), side(2), side(3)};
  }

  // The rectangles of the nodes of that name, as the screen shows them now.
  static std::vector<Rect> rectsOf(const wire::Value& tree, std::string_view name) {
    std::vector<Rect> rects;
    for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
      if (node["name"] == wire::Value(std::string(name))) rects.push_back(rectOf(node));
    }
    return rects;
  }

  struct Passerby {
    Rect figure;
    std::optional<Rect> name;  // none where it is hidden
  };
  // Those on the screen.
  static std::vector<Passerby> passersBy(const wire::Value& tree) {
    std::vector<Passerby> passersBy;
    // The nodes come as one flat list, so a name belongs to the passer-by last seen. The hero ends
    // that, or his own walkerName would be given to the passer-by before him. For passerby,
    // walkerName, passerby, hero, walkerName the result is two entries, the second without a name.
    bool theirs = false;
    for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
      if (node["name"] == wire::Value("passerby")) {
        passersBy.push_back({rectOf(node)});
        theirs = true;
      } else if (node["name"] == wire::Value("hero")) {
        theirs = false;
      } else if (theirs && node["name"] == wire::Value("walkerName")) {
        passersBy.back().name = rectOf(node);
      }
    }
    return passersBy;
  }
};

// The comparisons are strict, so rectangles that only touch do not overlap: one that ends at x 10
// is clear of one that begins there.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}
// Looks at the horizontal extent alone, so two names at different heights count when one is above
// the other.
bool sideBySide(const Rect& a, const Rect& b) { return a.x < b.right() && b.x < a.right(); }

TEST_F(HubJourney, AVeteranWalksToThePortalAndBackInEveryWindow) {
  for (const Size window : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
    launchIn(window);
    enterHubAs("account 40");
    EXPECT_TRUE(sees("\"Lv.40\"") && sees("Button_zaiju") && sees("passerby") && sees("Ticker"));
    EXPECT_FALSE(sees("OpenLevelLayer"));

    play({"tap Button_gobattle", "until Panel_goBattle", "until PointLayer", "wait 1.5"});
    EXPECT_FALSE(sees("IndexScene"));
    // Leaving stage select must lead back to the hub, with the hero and the portal on the screen
    // again.
    play({"tap Button_return", "until hero", "wait 0.5"});
    EXPECT_TRUE(sees("portal"));
    EXPECT_EQ(sent(10).size(), 2);
  }
}

// The passers-by stand with room between their names; where they pass one another, names rise in lines over
// one another instead. Names and bubbles keep clear of the buttons down the sides, and bubbles stay inside
// the screen.
TEST_F(HubJourney, EveryNameCanBeReadWhereThePassersByCrowd) {
  constexpr const char* kSideButtons[] = {"Button_huodong", "Button_activity", "Button_mail", "Button_shop",
                                          "Button_strong",  "Button_gobattle", "Button_chat"};
  for (const Size window : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
    launchIn(window);
    enterHubAs("account 20");
    int stacked = 0;
    int standing = 0;
    int standingSideBySide = 0;
    // Each round takes two seconds, and the two trees at its end lie 0.2 s apart, so that
    // comparing them tells who stands from who walks. Twenty rounds watch the street for about 40
    // s in each window.
    for (int sample = 0; sample < 20; ++sample) {
      play("wait 1.8");
      const std::vector<Passerby> before = passersBy(play("tree"));
      play("wait 0.2");
      const wire::Value tree = play("tree");
      const std::vector<Rect> names = rectsOf(tree, "walkerName");
      std::vector<Rect> plates = rectsOf(tree, "walkerTitle");
      plates.insert(plates.end(), names.begin(), names.end());
      const std::string when = fmt::format("{}x{} after {} s", window.width, window.height, 2 * sample);
      for (auto a = plates.begin(); a != plates.end(); ++a) {
        // Starting after a compares each pair once and no plate with itself.
        for (auto b = a + 1; b != plates.end(); ++b) ASSERT_FALSE(overlap(*a, *b)) << when;
      }
      // Names of the street's own figures and bubbles join here, after the check above: they must
      // keep off the buttons, but are not held against the plates or one another.
      std::vector<Rect> floating = plates;
      for (const char* name : {"npcName", "bubble"}) {
        const std::vector<Rect> more = rectsOf(tree, name);
        floating.insert(floating.end(), more.begin(), more.end());
      }
      for (const char* button : kSideButtons) {
        for (const Rect& side : rectsOf(tree, button)) {
          for (const Rect& text : floating)
            ASSERT_FALSE(overlap(side, text))
                << button << " at " << when << ": " << text.x << "," << text.y << " " << text.width << "x"
                << text.height << " / " << side.x << "," << side.y << " " << side.width << "x" << side.height;
        }
      }
      for (const Rect& bubble : rectsOf(tree, "bubble")) {
        EXPECT_TRUE(bubble.x >= 0 && bubble.right() <= window.width) << when;
      }
      for (auto a = names.begin(); a != names.end(); ++a) {
        // No two plates overlap by now, so a pair that shares some horizontal extent must lie one
        // above the other, which is what a raised name looks like.
        stacked += static_cast<int>(
            std::count_if(a + 1, names.end(), [&](const Rect& b) { return sideBySide(*a, b); }));
      }
      // Those who have not moved in the last moment stand.
      std::vector<Rect> standingNames;
      for (const Passerby& passerby : passersBy(tree)) {
        // Someone stood if the same rectangle was there in the earlier tree. Searching all of
        // them, not the same index, keeps this right when passers-by enter or leave the list in
        // between.
        const bool stood =
            std::ranges::any_of(before, [&](const Passerby& b) { return b.figure == passerby.figure; });
        if (passerby.name && stood) standingNames.push_back(*passerby.name);
      }
      standing += static_cast<int>(standingNames.size());
      for (auto a = standingNames.begin(); a != standingNames.end(); ++a) {
        standingSideBySide += static_cast<int>(
            std::count_if(a + 1, standingNames.end(), [&](const Rect& b) { return sideBySide(*a, b); }));
      }
    }
    // Names did rise where the passers-by passed one another, but hardly ever over those who stand still.
    EXPECT_GT(stacked, 0) << window.width;
    // Enough standing names must have been seen for the ratio below to mean anything.
    EXPECT_GT(standing, 30) << window.width;
    // Allows at most one such pair for every twenty standing names: with 40 names, two pairs pass
    // (40 <= 40) and three fail (60 > 40).
    EXPECT_LE(standingSideBySide * 20, standing) << window.width;
  }
}

TEST_F(HubJourney, TheFirstVictoryUnlocksTheForgeInPlaceOfReopeningStageSelect) {
  enterHubAs("account 1");
  EXPECT_FALSE(sees("Button_recast"));
  play({"tap Button_gobattle", "until Button_start", "wait 1", "tap Button_start", "wait 8"});
  ASSERT_EQ(play("fight 200")["result"], "win");
  // The unlock notice must be what comes after the battle, and the forge's button is looked for
  // only once that notice is closed.
  play({"until OpenLevelLayer 40", "wait 3"});
  EXPECT_FALSE(sees("PointLayer"));

  play({"tap close_Button", "until Button_recast", "wait 0.5"});
  EXPECT_FALSE(sees("OpenLevelLayer"));
  EXPECT_TRUE(sees("\"Lv.2\""));
}

TEST_F(HubJourney, ANewcomerIsToldWhenTheArsenalOpensAndAskedBeforeLeaving) {
  enterHubAs("account 1");
  EXPECT_FALSE(sees("Button_skill"));
  play({"tap npc_arsenal", "until \"（6级开启）\"", "wait 0.5", "tap 480 60", "wait 0.5"});
  EXPECT_FALSE(sees("OpenLevelLayer"));

  // Cancelling is tried first, as the quit request must still be unset when the second dialog is
  // confirmed.
  play({"tap Button_exit", "until \"是否退出游戏？\"", "wait 0.5", "tap cancel_Button", "wait 0.5"});
  EXPECT_FALSE(pilot().director().quitRequested());
  play({"tap Button_exit", "wait 0.5", "tap confirm_Button", "wait 0.5"});
  EXPECT_TRUE(pilot().director().quitRequested());
}

TEST_F(HubJourney, ThePilotRefusesWhatItCannotSetUp) {
  // Reads the ok flag from run's reply, since a refusal is the expected answer here.
  const auto accepts = [this](std::string_view line) { return pilot().run(line)["ok"] == wire::Value(true); };
  EXPECT_FALSE(accepts("account 0") || accepts("account 999") || accepts("open Point"));
  enterHubAs("account 5");
  // An account can no longer be chosen once the hub is open, though account 5 was accepted before
  // the login. The last line shows that open itself works here.
  EXPECT_FALSE(accepts("account 6") || accepts("open Nowhere"));
  play({"open point", "until PointLayer"});
}

}  // namespace
}  // namespace dusk::test
