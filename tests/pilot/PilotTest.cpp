/*
 * Drives the running game through the pilot's text commands and checks both the JSON answers and
 * what the commands did to a scene. Each test builds its nodes in a scene that replaces the first
 * one, then plays lines such as tap, until or shot and compares the touches, the clock, the pixels
 * or the sent requests. Game time moves only as the pilot steps, so waits are measured on its
 * clock.
 */
#include <gmock/gmock.h>

#include "core/config/Screen.h"
#include "core/request/socketInit.h"
#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "rules/protocol/commands/Login.h"
#include "server/Server.h"
#include "support/JourneyTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The real game, with a scene of the test's own in place of the login screen.
class PilotTest : public JourneyTest {
 protected:
  void SetUp() override {
    play("wait 2");
    scene = &Screen::runScene();
    play("wait 0.1");
  }

  // A touch outside the label is ignored rather than swallowed, so it can go on to other nodes.
  // The text is recorded when the touch ends, so the tapped list shows the order of completed
  // taps.
  Label& addButton(Node& parent, const std::string& name, const std::string& text, Vec2 place) {
    Label& button = parent.add<Label>(text);
    button.setName(name);
    button.setPosition(place);
    button.onTouch({.began =
                        [&button](const Touch& touch) {
                          return button.hitTest(touch.position) ? TouchClaim::Swallow : TouchClaim::Ignore;
                        },
                    .ended = [this, text](const Touch&) { tapped.push_back(text); }});
    return button;
  }

  Handle<Node> scene;
  std::vector<std::string> tapped;
};

TEST_F(PilotTest, RefusesWhatItCannotUnderstandAndGoesOn) {
  for (const char* line :
       {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "tap", "tap 5", "tap absent",
        "tap \"open", "up 3", "move 1 2 3", "down 0.5 1 1", "key a sideways", "type hello",
        "until absent 0.1", "shot /nowhere/a.png", "\xff\xfe"}) {
    // The answer is written out and parsed again, which proves that it stays valid JSON even for
    // the line of broken UTF-8 bytes.
    const wire::Value answer = wire::Value::parse(pilot().run(line).dump());
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].as<std::string>()) << line;
  }
  EXPECT_EQ(pilot().run(" wait 0.1\r").dump(), R"({"ok":true})");
}

TEST_F(PilotTest, TapsByNameTextPathAndPlaceButNotThroughAShield) {
  Node& list = scene->add<ClipRect>(Size(400, 250));
  list.setName("list");
  // The clip is 250 high, so the third button at height 300 is outside it and cannot be seen. Of
  // the two others the later one answers to the bare name. A quoted text prefers the exact match,
  // so 购买 finds the shorter label, while 买 十 can only be part of the longer one.
  addButton(list, "buy", "购买", {100, 100});
  addButton(list, "buy", "购买 十个", {100, 200});
  addButton(list, "buy", "clipped away", {100, 300});
  play({"tap buy", "tap \"购买\"", "tap \"买 十\"", "tap list/buy#1", "tap 100 200", "down 0 100 100",
        "up 0"});
  EXPECT_THAT(tapped, ElementsAre("购买 十个", "购买", "购买 十个", "购买", "购买 十个", "购买"));
  EXPECT_FALSE(sees("list/buy#3"));

  tapped.clear();
  scene->add().swallowTouches();
  EXPECT_FALSE(sees("buy"));
  EXPECT_FALSE(sees("\"购买\""));
  EXPECT_EQ(pilot().run("tap buy")["ok"], false);
  play("tap 100 100");
  EXPECT_TRUE(tapped.empty());
}

TEST_F(PilotTest, UntilStopsAsSoonAsItsTargetShows) {
  Node& late = addButton(*scene, "late", "好", {100, 100});
  late.setVisible(false);
  // The first until gives up after 1 second but leaves the action running. The second therefore
  // waits only the remaining 2, and both together take the 3 seconds of the delay.
  late.runAction(act::sequence(act::delay(3), act::show()));
  const Seconds start = pilot().clock().now();
  EXPECT_EQ(pilot().run("until late 1")["ok"], false);
  EXPECT_THAT(play("tree").dump(), testing::Not(HasSubstr("late")));
  play("until \"好\"");
  EXPECT_NEAR(pilot().clock().now() - start, 3, 0.05);
  EXPECT_THAT(play("tree").dump(), HasSubstr(R"({"name":"late","text":"好","rect":[90,88,20,24]})"));
}

TEST_F(PilotTest, ReportsWhatWasSentWithItsReplyAndWhatWasTrapped) {
  socketInit::create(GetServerList{});
  pilot().step();
  const wire::Value last = play("sent")["sent"].as<wire::Value::Array>()->back();
  EXPECT_EQ(last["c"], GetServerList::kCommand);
  EXPECT_EQ(last["p"]["PTId"], options.build.desktopAccount);
  EXPECT_FALSE(last["reply"]["P"]["List"].isNull());

  scene->runAction(act::call([] { throw std::runtime_error("broken"); }));
  play("wait 0.1");
  EXPECT_EQ(play("state")["errors"].dump(), R"(["broken"])");
  pilot().forgetErrors();
}

// The pilot plays many times faster than a person, far faster than the server lets a client send in real
// time; the game must never hear of that.
TEST_F(PilotTest, TheServerNeverTurnsAwayAPilotThatPlaysFasterThanAPerson) {
  constexpr int kRequests = 300;  // half as many again as the burst that the server lets one address send
  int answered = 0;
  for (int request = 0; request < kRequests; ++request) {
    socketInit::create(GetServerList{}, [&](const GetServerList::Reply&) { ++answered; });
    // Each request must be answered within a second before the next goes out. A missing answer
    // ends the loop early, so the count below shows how far it came.
    if (!pilot().waitUntil([&] { return answered > request; }, 1)) break;
  }
  EXPECT_EQ(answered, kRequests);
  EXPECT_FALSE(sees("RetryLayer"));
}

TEST_F(PilotTest, AShotIsTheFrameUpright) {
  scene->add<ColorLayer>(Color::hex(0xff0000), Size(10, 10));
  const auto file = data.path() / "a shot.png";
  play("shot " + file.string());
  const Pixels shot = readPng(file);
  ASSERT_EQ(shot.width, 960);
  // The layer covers the lowest 10 rows of the scene, while the picture counts its rows from the
  // top. Row 635 is therefore red and row 5 black; a flipped picture would swap them.
  EXPECT_THAT(shot.at(5, 635), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(shot.at(5, 5), ElementsAre(0, 0, 0, 255));
}

TEST_F(PilotTest, AfterAResizeTheSceneStaysWholeAndTheNextOneFillsTheWindow) {
  const auto isWhiteAt = [&](int x) {
    pilot().draw();
    return pilot().renderer().readPixels().at(x, 100)[0] == 255;
  };
  scene->add<ColorLayer>(kWhite);
  pilot().director().setFrameSize({600, 320});
  // The old scene keeps its 960 by 640 shape. At a height of 320 it is drawn at half size, 480
  // wide, which leaves 60 columns free on either side of the 600: white runs from column 60 to
  // 539.
  EXPECT_TRUE(isWhiteAt(60) && isWhiteAt(539));
  EXPECT_FALSE(isWhiteAt(59) || isWhiteAt(540));

  Screen::runScene().add<ColorLayer>(kWhite);
  pilot().step();
  // A new scene takes the window's shape instead: the height stays 640 and the width becomes 640 *
  // 600 / 320 = 1200.
  EXPECT_EQ(Screen::size(), Size(1200, 640));
  EXPECT_TRUE(isWhiteAt(0) && isWhiteAt(599));
}

TEST_F(PilotTest, TimeGoesOnFromWhereTheLastRunEnded) {
  play("wait 5");
  const Seconds ended = pilot().clock().now();
  launch();
  EXPECT_GT(pilot().clock().now(), ended);

  // A move of the server's clock is not undone by the next run.
  play("clock +2d");
  const std::int64_t serverEnded = pilot().game().server()->now();
  launch();
  EXPECT_GT(pilot().game().server()->now(), serverEnded);
}

}  // namespace
}  // namespace dusk::test
