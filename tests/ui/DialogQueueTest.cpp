/*
 * Checks the order in which dialogs appear, survive and close. Dialogs of the NoticLayerWidget
 * family wait in NoticLayerWidgetMgr and come up one by one with a short pause between them, while
 * those of SimpleNoticLayerWidget appear at once and stack. The tests also cover scene switches, a
 * game reset, taps during the closing animation and the layering of the recharge offer.
 */
#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/overlay/ShieldLayer.h"
#include "player/DataHelper.h"
#include "ui/UiTest.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/dialog/RechargeOffer.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogQueueTest : public UiTest {
 protected:
  // Makes a dialog of either family whose buttons record its name with yes or no. The handle
  // becomes empty when the dialog is destroyed, which the tests use to see that it has gone.
  template <class Family = NoticLayerWidget>
  Handle<NoticDialog> ask(const std::string& name) {
    return &Family::createChangeableWithType(NoticTextTemplate::FreeText, {{name}},
                                             {note(name + " yes"), note(name + " no")});
  }
  static NoticLayerWidgetMgr& queue() { return NoticLayerWidgetMgr::getInstance(); }
};

TEST_F(DialogQueueTest, ShowsOneAtATimeWithAPauseBetween) {
  const auto first = ask("a");
  const auto second = ask("b");
  EXPECT_TRUE(first->isShown());
  // getLayer() gives the dialog created last, even though it is still waiting behind the first
  // one.
  EXPECT_EQ(NoticLayerWidget::getLayer(), second.get());
  wait(1);
  EXPECT_FALSE(second->isShown());

  tap("confirm_Button");
  EXPECT_FALSE(first);
  // In the pause no dialog counts as current, yet the queue isn't over, because the second one is
  // still waiting.
  EXPECT_EQ(NoticLayerWidget::getLayer(), nullptr);
  wait(0.1);
  EXPECT_FALSE(second->isShown());
  EXPECT_FALSE(queue().getNoticLayerWidgetOver());
  wait(0.3);
  EXPECT_EQ(NoticLayerWidget::getLayer(), second.get());

  tap("confirm_Button");
  EXPECT_THAT(events, ElementsAre("a yes", "b yes"));
  EXPECT_TRUE(queue().getNoticLayerWidgetOver());
}

TEST_F(DialogQueueTest, WaitingDialogsSurviveSceneSwitchesEvenDuringThePause) {
  const auto first = ask("a");
  const auto second = ask("b");
  const auto third = ask("c");
  Screen::runScene();
  wait(0.5);
  EXPECT_FALSE(first);
  // The shown dialog went down with the old scene. The next one hangs on the top node, which
  // outlives a scene switch.
  EXPECT_EQ(second->parent(), data().maxOrderLayer.get());
  EXPECT_FALSE(third->isShown());

  tap("confirm_Button");
  // Switches the scene during the pause, when b has closed and c isn't up yet; c must still
  // appear.
  Screen::runScene();
  wait(0.5);
  tap("confirm_Button");
  EXPECT_THAT(events, ElementsAre("b yes", "c yes"));
}

TEST_F(DialogQueueTest, AResetDropsWhatWaits) {
  ask("a");
  const auto waiting = ask("b");
  queue().setTitleAchieveId(3);
  // The reset drops the waiting dialog and the stored title id, but the queue must go on working
  // for a new dialog.
  GameMgr::resetGameData();
  Screen::runScene();
  wait(0.5);
  EXPECT_FALSE(waiting);
  EXPECT_EQ(queue().getTitleAchieveId(), 0);
  EXPECT_TRUE(ask("c")->isShown());
}

TEST_F(DialogQueueTest, ADialogThatIsClosingTakesNoTapsAndLetsNoneThrough) {
  scene().add<ShieldLayer>(0).onTap(note("behind"));
  const auto dialog = ask("a");
  wait(0.3);
  tap("cancel_Button");
  // The first tap started the closing animation. These further taps must neither trigger the
  // dialog again nor reach the shield behind it, and the callback waits until the animation has
  // ended.
  tap("cancel_Button");
  tap("confirm_Button");
  EXPECT_THAT(events, IsEmpty());
  wait(0.2);
  EXPECT_FALSE(dialog);

  SimpleNoticLayerWidget::createTitleAchieve("ui_star.png", {}, {note("title")});
  wait(0.3);
  tap("confirm_Button");
  tap("confirm_Button");
  wait(0.2);
  EXPECT_THAT(events, ElementsAre("a no", "title"));
}

TEST_F(DialogQueueTest, EachFamilySkipsThePopOutInItsOwnState) {
  const auto cancelsAtOnce = [this](Handle<NoticDialog> dialog) {
    wait(0.3);
    tap("cancel_Button");
    // Read right after the tap: the dialog is gone already only if the closing animation was
    // skipped. The wait that follows lets an animated one finish before the next case.
    const bool isGone = !dialog;
    wait(0.3);
    return isGone;
  };
  // The first family skips the animation in battle, the second while the Director is paused. Each
  // is also tried in the other's state, where it has to animate.
  data().Status = GameStatus::Battle;
  EXPECT_TRUE(cancelsAtOnce(ask("a")));
  EXPECT_FALSE(cancelsAtOnce(ask<SimpleNoticLayerWidget>("b")));
  data().Status = GameStatus::Paused;
  EXPECT_FALSE(cancelsAtOnce(ask("c")));
  Director::getInstance().pause();
  EXPECT_TRUE(cancelsAtOnce(ask<SimpleNoticLayerWidget>("d")));
  EXPECT_THAT(events, ElementsAre("a no", "b no", "c no", "d no"));
}

TEST_F(DialogQueueTest, UnqueuedDialogsStackAtOnceBelowTheQueuedOne) {
  ask("queued");
  ask<SimpleNoticLayerWidget>("lower");
  ask<SimpleNoticLayerWidget>("upper");
  wait(0.3);
  // The queued dialog lies on top although it was created first; below it the newer unqueued one
  // comes before the older.
  for (int i = 0; i < 3; ++i) tap("confirm_Button");
  EXPECT_THAT(events, ElementsAre("queued yes", "upper yes", "lower yes"));
}

TEST_F(DialogQueueTest, TheRechargeOfferLiesAboveAScreenOnTheTopNode) {
  // This shield would take the tap if the offer were placed below it.
  data().maxOrderLayer->add<ShieldLayer>().onTap(note("backpack"));
  RechargeOffer::getInstance().accepted.connect(*this,
                                                [this](auto z) { events.push_back(std::to_string(*z)); });
  // The check fails and opens the offer by itself; accepting it passes on the 99999.
  EXPECT_FALSE(DataHelper::checkIfGoldEnough(5, 99999));
  wait(0.3);
  tap("confirm_Button");
  EXPECT_THAT(events, ElementsAre("99999"));
}

}  // namespace
}  // namespace dusk::test
