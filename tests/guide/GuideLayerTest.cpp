/*
 * Plays short guides, defined on the spot, against a scene with two buttons, and checks what each
 * step lets through, what ends it and what happens when it cannot end. A test defines its steps
 * with play(), drives them by taps, released events or waiting, and then reads the position from
 * GuideConfig and GuideStep; steps count from 1, and 0 means that no guide runs. The button
 * handlers append to taps, so that list shows which taps got past the guide. The last test walks
 * over the guides that the game itself defines.
 */
#include "guide/GuideLayer.h"

#include <gmock/gmock.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/widget/Widgets.h"
#include "guide/GuideDialog.h"
#include "rules/protocol/commands/Guide.h"
#include "rules/protocol/wire/Codec.h"
#include "support/GameTest.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::test {
namespace {

constexpr Guide kGuide = Guide::SKILL_UPGRADE;
constexpr GuideTarget kTarget = GuideTarget::SKILLLAYER_UPGRADE_BTN;

// Two buttons, of which the first is a target.
class GuideLayerTest : public GameTest {
 protected:
  GuideLayerTest() {
    login();
    WidgetPosAndSizeList::record(kTarget, addButton("target", {200, 150}));
    addButton("other", {600, 150});
  }

  Widget& addButton(std::string name, Vec2 place) {
    auto& button = scene().add<Widget>();
    button.setName(name);
    button.setContentSize({100, 60});
    button.setPosition(place);
    button.onTap([this, name] { taps.push_back(name); });
    return button;
  }

  void play(GuideSection steps) {
    GuideSections::define(kGuide, std::move(steps));
    GuideConfig::start(kGuide);
  }

  // Asks for both signs at once: no current step, and no guide still on show according to the
  // notice manager.
  static bool isOver() {
    return GuideConfig::STEP() == 0 && !NoticLayerWidgetMgr::getInstance().getIfNewGuideShowNow();
  }

  std::vector<std::string> taps;
};

TEST_F(GuideLayerTest, OnlyATapOnTheLiveTargetPassesAndCompletes) {
  play({{.target = kTarget}});
  // None of three gestures may complete the step: a tap beside the target, a tap on the place that
  // the target has left, and a press there that is dragged to the target's new place before it is
  // lifted.
  tap("other");
  shown("target")->setPosition(400, 300);
  tap({200, 150});
  TouchDispatcher& touches = Director::getInstance().touches();
  touches.down(0, {200, 150});
  touches.move(0, {400, 300});
  touches.up(0);
  EXPECT_TRUE(GuideConfig::isAt(kGuide, 1));

  tap("target");
  EXPECT_THAT(taps, testing::ElementsAre("target"));
  EXPECT_TRUE(isOver());
}

TEST_F(GuideLayerTest, APromptEndsWithAnyTapButLetsNoneThroughBesideTheHole) {
  play({{.target = kTarget, .showMask = false, .ifCanTouchOther = true}});
  tap("other");
  EXPECT_THAT(taps, testing::IsEmpty());
  EXPECT_TRUE(isOver());
}

TEST_F(GuideLayerTest, AWaitingStepBlocksUntilItsEventAndShowsOnce) {
  int shows = 0;
  play({{.target = kTarget}, {.interStepEvent = "ready", .target = kTarget, .beginFunc = [&] { ++shows; }}});
  tap("target");
  // Neither pair fits the waiting step: the first names the right guide but step 3, the second
  // step 2 but another guide. The next tap is therefore still blocked, and taps keeps the single
  // entry from step 1.
  GuideConfig::release({{kGuide, 3}, {Guide::GO_BATTLE, 2}});
  tap("target");
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(shows, 0);

  for (int i = 0; i < 2; ++i) GuideConfig::release({{kGuide, 2}});
  EXPECT_EQ(shows, 1);
  tap("target");
  EXPECT_TRUE(isOver());
}

TEST_F(GuideLayerTest, AnEventThatOvertakesThePollIsNotLost) {
  bool arrived = false;
  play({{.guideType = GuideEnd::Poll, .updateFunc = [&] { return arrived; }},
        {.interStepEvent = "ready", .target = kTarget}});
  frames(2);
  arrived = true;
  // The release comes while step 1 is still current, since its poll has not run again after
  // arrived turned true. Step 2 must then start without a second release.
  GuideConfig::release({{kGuide, 2}});
  tap("target");
  EXPECT_TRUE(isOver());
}

TEST_F(GuideLayerTest, ADialogTypesItsLinesAndEndsOnlyADialogStep) {
  play({{.guideType = GuideEnd::Dialog, .dialogStr = {"一二三四五六七八九十", "好"}},
        {.target = kTarget, .dialogStr = {"点这里"}}});
  // Three of the ten characters are out after 0.08 seconds. The tap comes while that line is still
  // being typed, and half a second later the second line stands there.
  wait(0.08);
  EXPECT_EQ(dynamic_cast<Text&>(*shown("textArea")).text(), "一二三");
  tap(GuideDialog::kButton);
  wait(0.5);
  EXPECT_EQ(dynamic_cast<Text&>(*shown("textArea")).text(), "好");
  tap(GuideDialog::kButton);
  tap(GuideDialog::kButton);
  // Step 2 has a line too, but it ends by a tap on its target, so there is no dialog button to
  // pass it with. Waiting twice kWalkPatience does not abort it while the target is there to tap.
  EXPECT_EQ(shown(GuideDialog::kButton), nullptr);
  wait(2 * GuideLayer::kWalkPatience);
  EXPECT_TRUE(GuideConfig::isAt(kGuide, 2)) << "the player may take any time";
}

TEST_F(GuideLayerTest, AStepThatCannotBeDoneEndsItsGuide) {
  // Three steps that cannot end: an event that is never released, a target that nothing here
  // records, and a poll that stays false. Each is played second, after a step that can be done, so
  // the guide breaks off midway.
  const GuideStepSpec hopeless[] = {{.interStepEvent = "never", .target = kTarget},
                                    {.target = GuideTarget::BAG_SELL_BTN},
                                    {.guideType = GuideEnd::Poll, .updateFunc = [] { return false; }}};
  for (GuideStepSpec step : hopeless) {
    bool aborted = false;
    step.abortFunc = [&] { aborted = true; };
    // Clears the finished guides, since the round before ended with kGuide marked as done.
    GuideStep::restore({});
    play({{.target = kTarget}, step});
    tap("target");
    wait(GuideLayer::kWalkPatience + 1);
    EXPECT_TRUE(isOver() && aborted);
    EXPECT_TRUE(GuideStep::isDone(kGuide)) << "or the hub would start it again at once";
  }
}

TEST_F(GuideLayerTest, ASlowServerIsWaitedFor) {
  network->delayReply(GuideLayer::kPatience + 1);
  play({{.target = kTarget, .completeFunc = GuideSections::report(kGuide)}, {.interStepEvent = "reply"}});
  tap("target");
  // Half a second past kPatience and half a second before the reply: the step that waits for it
  // must still be current.
  wait(GuideLayer::kPatience + 0.5);
  EXPECT_TRUE(GuideConfig::isAt(kGuide, 2));
  GuideConfig::forceEnd();
  EXPECT_TRUE(isOver());
}

TEST_F(GuideLayerTest, AReportMarksTwinsAndAFailedOneIsOfferedOnceMore) {
  GuideStep::reportGuideDone(Guide::SELL_WEAPON);
  awaitReplies();
  EXPECT_EQ(wire::decode<ReportGuide>(sent.back().p).Id, 22);
  EXPECT_TRUE(GuideStep::isDone(Guide::SELL_EQUIP));

  // Both reports fail. After the first the guide still counts as open and can be offered again;
  // after the second it counts as done all the same.
  for (const bool doneAfterwards : {false, true}) {
    network->replaceReply(ReplyEnvelope::failure(ErrorCode{}).toBody());
    GuideStep::reportGuideDone(kGuide);
    awaitReplies();
    EXPECT_EQ(GuideStep::isDone(kGuide), doneAfterwards);
  }
}

TEST_F(GuideLayerTest, EveryGuideHasStepsThatCanEnd) {
  for (int id = 1; id <= kGuideCount; ++id) {
    const GuideSection& section = GuideSections::of(Guide{id});
    ASSERT_FALSE(section.empty()) << id;
    // A guide must be able to begin without a release, so its first step names no event.
    EXPECT_EQ(section.front().interStepEvent, "") << id;
    for (const GuideStepSpec& step : section) {
      EXPECT_TRUE(step.updateFunc || (step.guideType == GuideEnd::Tap && step.target) ||
                  (step.guideType == GuideEnd::Dialog && !step.dialogStr.empty()))
          << id;
    }
  }
}

}  // namespace
}  // namespace dusk::test
