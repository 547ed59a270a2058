/*
 * Plays the hub street: where a tap sends the hero, how the camera follows, when an NPC or the
 * portal opens its screen, and how the NPCs' speech bubble changes. Each test enters the hub first
 * and registers bare nodes in place of the real screens, so that only the street's own behaviour
 * is at work. The waits matter, because walking and speaking take game time.
 */
#include "core/config/Screen.h"
#include "core/global/ListenerEvent.h"
#include "hub/StreetFixture.h"
#include "hub/street/StreetNpc.h"
#include "hub/street/Walker.h"

namespace dusk::test {
namespace {

class StreetTest : public StreetFixture {
 protected:
  static Walker& hero() { return *street().hero(); }
  // The position on the screen, which moves with the camera, unlike position(), which is the place
  // in the street.
  static float heroOnScreen() { return hero().worldPosition().x; }
};

TEST_F(StreetTest, ATapInTheBandWalksTheHeroAndTheCameraFollowsToTheEnds) {
  enterHub();
  const float start = hero().position().x;
  EXPECT_EQ(start, street().npc("arsenal").boundingBox().x);
  // Both heights lie just outside the band that takes walking taps; 150, used below, lies inside
  // it.
  for (const float y : {119.f, 428.f}) {
    tap(Vec2{230, y});
    EXPECT_FALSE(street().isHeroWalking()) << y;
  }

  // The hero has to move by 250, the distance from his place on the screen to the tapped x of 230.
  // The two waits put the end of that walk between 0.9 and 1.1 seconds.
  tap(Vec2{230, 150});
  wait(0.9);
  EXPECT_TRUE(street().isHeroWalking());
  wait(0.2);
  EXPECT_FALSE(street().isHeroWalking());
  EXPECT_NEAR(hero().position().x, start - 250, 0.1);
  EXPECT_NEAR(heroOnScreen(), Screen::center().x, 0.1);

  // Near the left end the street stops at 0 instead of centring the hero. A target past the right
  // end is cut to the end, which puts him at the screen's edge.
  street().moveToPos(100, true);
  EXPECT_EQ(street().position().x, 0);
  street().moveToPos(street().contentSize().width + 500, true);
  EXPECT_NEAR(heroOnScreen(), Screen::width(), 0.1);
}

TEST_F(StreetTest, AnNpcOpensOnlyOnceTheHeroStandsNearIt) {
  enterHub(8);
  registerScreen(FuncType::Task, "tasks");
  // From afar the tap opens nothing at once; when the hero has had time to arrive, the same tap
  // opens the notice and he stays put.
  tap("npc_task");
  EXPECT_FALSE(shown("NpcNoticLayer"));
  wait(2);
  tap("npc_task");
  EXPECT_TRUE(shown("NpcNoticLayer"));
  EXPECT_FALSE(street().isHeroWalking());
}

// The tutorial cuts its hole there, so a tap that missed would leave it waiting.
TEST_F(StreetTest, EveryCornerOfAnNpcsTapAreaOpensItInEveryWindow) {
  using DataHelper::NPC_NOTIC;
  for (const Size window : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
    // The size has to be set before launch(), so that each round starts the game in its own
    // window.
    options.frameSize = window;
    launch();
    enterHub(8);
    registerScreen(FuncType::Task, "tasks");
    registerScreen(FuncType::Arsenal, "arsenal");
    for (const NPC_NOTIC npc : {NPC_NOTIC::TASK, NPC_NOTIC::MUNITIONS}) {
      street().moveToNPCPos(npc);
      wait(2);
      const Rect area = street().npcTapRect(npc);
      // Fractions of the area, a hundredth inside each edge: in an area 200 wide that starts at x
      // = 300, they give 302 and 498.
      for (const Vec2& corner : {Vec2{0.01, 0.01}, Vec2{0.99, 0.01}, Vec2{0.01, 0.99}, Vec2{0.99, 0.99}}) {
        tap(area.origin() + area.size().extent() * corner);
        ASSERT_TRUE(shown("NpcNoticLayer")) << window.width << " " << corner.x << " " << corner.y;
        tap("close_Button");
      }
    }
  }
}

TEST_F(StreetTest, TheHeroWalksIntoThePortalAndComesBackBeforeIt) {
  enterHub();
  registerScreen(FuncType::Point, "stages");
  tap("Button_gobattle");
  wait(1);
  EXPECT_TRUE(shown("Panel_goBattle"));
  // A tap on the street while the panel is up calls the battle off: the panel goes and the hero
  // does not walk.
  tap(Vec2{300, 150});
  EXPECT_FALSE(street().isHeroWalking() || shown("Panel_goBattle"));

  tap("Button_gobattle");
  wait(4);
  EXPECT_EQ(opened.size(), 1);
  EXPECT_FALSE(hero().isVisible());
  const Rect portal = scene().findByName("portal")->boundingBox();
  EXPECT_TRUE(portal.contains(hero().boundingBox().origin()));

  // The hero is put back in front of the portal and made visible while the stages still cover the
  // street, so he is in place when they close.
  street().PointsBackMove();
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_INDEX_HERO_SPINE_VISIBLE);
  closeScreen("stages");
  EXPECT_TRUE(hero().isShown());
  EXPECT_EQ(hero().position().x, portal.x - 200);
  EXPECT_FALSE(shown("Panel_goBattle"));
}

TEST_F(StreetTest, TheHeroComesBackOutOfThePortalWhenTheStagesAreRefused) {
  enterHub();
  registerScreen(FuncType::Point, "stages");
  tap("Button_gobattle");
  // The refusal takes the place of the answer to the request that this tap sent, so it has to be
  // set before time moves on.
  network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
  wait(5);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(hero().isShown());

  // A second try must work, so the refusal may not leave the street waiting for the portal.
  tap("Button_gobattle");
  wait(1);
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(StreetTest, TheNpcsSpeakInTurnAndRestForTwoRounds) {
  enterHub();
  std::vector<std::string> said;
  // Five NPCs speak in three rounds, ticks 0 to 14, and each round uses the next line: tick 6 is
  // the second NPC's second line. Two silent rounds, ticks 15 to 24, keep the last text, and tick
  // 25 starts over.
  for (int tick = 0; tick < 26; ++tick) {
    wait(5);
    said.push_back(dynamic_cast<TextSource&>(*shown("bubble")->children()[0]->children()[0]).shownText());
  }
  EXPECT_EQ(said[0], npcLine(street().npc("task").post(), 1));
  EXPECT_EQ(said[2], npcLine(street().npc("training").post(), 1));
  EXPECT_EQ(said[6], npcLine(street().npc("arsenal").post(), 2));
  EXPECT_EQ(said[14], npcLine(street().npc("army").post(), 3));
  EXPECT_EQ(said[24], said[14]);
  EXPECT_EQ(said[25], said[0]);
}

}  // namespace
}  // namespace dusk::test
