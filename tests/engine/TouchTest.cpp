#include "engine/input/TouchDispatcher.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

class Touches : public EngineTest {
 protected:
  // Notes its name when it is offered a touch, and again with "!" at the end or "~" at a cancel.
  Node& listener(Node& parent, const std::string& name, TouchClaim claim, int priority = 0) {
    Node& node = parent.add();
    node.onTouch({.began =
                      [=, this](const Touch&) {
                        trace += name + " ";
                        return claim;
                      },
                  .ended = [=, this](const Touch&) { trace += name + "! "; },
                  .cancelled = [=, this](const Touch&) { trace += name + "~ "; },
                  .priority = priority});
    return node;
  }

  std::string tapped(Vec2 position = {0, 0}) {
    tap(position);
    return std::exchange(trace, "");
  }

  std::string trace;
};

TEST_F(Touches, GoByNegativePriorityThenFromTheTopThenByPositiveThenToAllAtOnceListeners) {
  scene().add().onTouches({.began = [&](auto) { trace += "multi "; }, .priority = -9});
  listener(scene(), "after", TouchClaim::Ignore, 1);
  Node& parent = listener(scene(), "parent", TouchClaim::Ignore);
  listener(parent, "front", TouchClaim::Ignore).setOpacity(0);
  listener(parent, "behind", TouchClaim::Ignore).setZOrder(-1);
  listener(scene(), "before", TouchClaim::Ignore, -1).setZOrder(-5);
  EXPECT_EQ(tapped(), "before front parent behind after multi ");

  parent.setVisible(false);
  EXPECT_EQ(tapped(), "before after multi ");
  scene().setSubtreePaused(true);
  listener(scene(), "dialog", TouchClaim::Ignore);
  director.pause();
  EXPECT_EQ(tapped(), "dialog ");
}

TEST_F(Touches, AMaskLetsThroughOnlyWhatFallsInItsHoleAndEveryClaimantGetsTheEnd) {
  Node& screen = scene().add();
  listener(screen, "button", TouchClaim::Swallow);
  Node& mask = scene().add();
  const Rect hole{100, 100, 50, 50};
  mask.onTouch({.began =
                    [&](const Touch& t) {
                      return hole.contains(t.position) ? TouchClaim::Claim : TouchClaim::Swallow;
                    },
                .ended =
                    [&](const Touch& touch) {
                      if (!hole.contains(touch.start)) return;
                      mask.removeFromParent();
                      screen.setVisible(false);
                      director.runScene(make<Node>());
                    }});
  EXPECT_EQ(tapped({10, 10}), "");
  EXPECT_EQ(tapped({120, 120}), "button button! ");
}

TEST_F(Touches, FingersAreFollowedApartAndCanBeTakenAwayOrCancelled) {
  Node& list = listener(scene(), "list", TouchClaim::Swallow);
  listener(list, "cell", TouchClaim::Claim);
  TouchDispatcher& touches = director.touches();
  touches.down(1, {0, 0});
  touches.down(2, {0, 0});
  trace.clear();
  touches.cancelForDescendants(1, list);
  touches.up(1);
  EXPECT_EQ(std::exchange(trace, ""), "cell~ list! ");
  touches.cancelAll();
  touches.up(2);
  EXPECT_EQ(trace, "cell~ list~ ");
}

}  // namespace
}  // namespace dusk::test
