/*
 * Sends taps and single finger events through the director's dispatcher to nodes that note what
 * they receive, and compares the notes. The order of the notes shows who is asked first, and the
 * marks after a name show who gets the end or a cancel. The last test compares the answer the
 * dispatcher gives without a touch with what a real tap does.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/Widget.h"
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

  // Returns what one tap noted and empties the trace, so that each expectation sees its own tap
  // alone.
  std::string tapped(Vec2 position = {0, 0}) {
    tap(position);
    return std::exchange(trace, "");
  }

  std::string trace;
};

// Priority outweighs drawing order: "before" comes first despite its z order of -5. Among equals a
// child in front precedes its parent and a child with negative z order follows it. Zero opacity
// does not exclude a node. The listener for all touches at once comes last even at -9. Nobody
// claims the touch, so no end is noted.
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
  // The pause covers the nodes there at this moment, so the dialog added next still hears touches,
  // even while the director is paused.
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
  // The mask was added last and is asked first. Swallowing keeps the touch from the button, while
  // claiming passes it on and still secures the end for the mask.
  mask.onTouch({.began =
                    [&](const Touch& t) {
                      return hole.contains(t.position) ? TouchClaim::Claim : TouchClaim::Swallow;
                    },
                .ended =
                    [&](const Touch& touch) {
                      // The end also comes for touches swallowed outside the hole; without this
                      // return the first tap would already remove the mask.
                      if (!hole.contains(touch.start)) return;
                      // The mask hears the end before the button does. It removes itself, hides
                      // the button's parent and starts another scene, and the button must still
                      // get the end of the touch it claimed.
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
  // Takes the first finger from the cell but not from the list itself, so its release reaches the
  // list alone. The second finger keeps both claimants until everything is cancelled, after which
  // its release notes nothing.
  touches.cancelForDescendants(1, list);
  touches.up(1);
  EXPECT_EQ(std::exchange(trace, ""), "cell~ list! ");
  touches.cancelAll();
  touches.up(2);
  EXPECT_EQ(trace, "cell~ list~ ");
}

// Asked without a touch, a finger reaches a widget exactly where a tap there presses it: past what lets the
// touch through, not past what swallows it.
TEST_F(Touches, AFingerReachesWhatATapThereWouldPress) {
  const auto widget = [&](Node& parent, const std::string& name, Rect rect) -> Widget& {
    Widget& made = parent.add<Widget>();
    made.setContentSize(rect.size());
    made.setPosition(rect.center());
    made.onTap([=, this] { trace += name + " "; });
    return made;
  };
  Widget& button = widget(scene(), "button", {0, 0, 100, 100});
  Node& icon = button.add();
  icon.setPosition(20, 20);
  const Rect hole{40, 40, 20, 20};
  const auto mask = [&](Node& cover) {
    // The two callbacks must agree: "covers" answers for a point when there is no touch, and has
    // to be true exactly where "began" would swallow.
    cover.onTouch({.began =
                       [&](const Touch& touch) {
                         return hole.contains(touch.position) ? TouchClaim::Claim : TouchClaim::Swallow;
                       },
                   .covers = [&](Vec2 point) { return !hole.contains(point); }});
  };

  // Each cover is added after the button and so lies over it unless its z order says otherwise.
  // With the point at (50, 50), a widget spanning 25 to 75 blocks it and one spanning 80 to 130
  // does not.
  const struct {
    const char* cover;
    std::function<void(Node& cover)> make;
    Vec2 at;
    bool reaches;
  } cases[] = {
      {"none", [](Node&) {}, {50, 50}, true},
      {"a widget elsewhere",
       [&](Node& cover) {
         widget(cover, "other", {200, 0, 50, 50});
       },
       {50, 50},
       true},
      {"a widget over it",
       [&](Node& cover) {
         widget(cover, "other", {25, 25, 50, 50});
       },
       {50, 50},
       false},
      {"a widget over its corner",
       [&](Node& cover) {
         widget(cover, "other", {80, 80, 50, 50});
       },
       {50, 50},
       true},
      {"a widget that lets touches through",
       [&](Node& cover) {
         widget(cover, "other", {0, 0, 100, 100}).setSwallowTouches(false);
       },
       {50, 50},
       true},
      {"a disabled widget",
       [&](Node& cover) {
         widget(cover, "other", {0, 0, 100, 100}).setEnabled(false);
       },
       {50, 50},
       true},
      {"a shield", [](Node& cover) { cover.swallowTouches(); }, {50, 50}, false},
      {"a hidden shield",
       [](Node& cover) {
         cover.swallowTouches();
         cover.setVisible(false);
       },
       {50, 50},
       true},
      {"a paused shield",
       [](Node& cover) {
         cover.swallowTouches();
         cover.setSubtreePaused(true);
       },
       {50, 50},
       true},
      {"a shield behind it",
       [](Node& cover) {
         cover.swallowTouches();
         cover.setZOrder(-1);
       },
       {50, 50},
       true},
      {"a shield first of all",
       [](Node& cover) {
         // Behind the button by z order, yet asked before it by its negative priority, so it
         // blocks.
         cover.setZOrder(-1);
         cover.onTouch({.began = [](const Touch&) { return TouchClaim::Swallow; },
                        .covers = [](Vec2) { return true; },
                        .priority = -1});
       },
       {50, 50},
       false},
      {"a mask, in its hole", mask, {50, 50}, true},
      {"a mask, outside its hole", mask, {20, 20}, false},
  };
  for (const auto& [name, make, at, reaches] : cases) {
    Node& cover = scene().add();
    make(cover);
    frames(1);
    EXPECT_EQ(director.touches().reaches(button, at), reaches) << name;
    // The icon has no listener of its own; it counts as reached when the button that holds it is.
    EXPECT_EQ(director.touches().reaches(icon, at), reaches) << name << ", for what the button holds";
    // Searched for and not compared whole, since a cover that lets the touch through may note its
    // own name as well.
    EXPECT_EQ(tapped(at).find("button") != std::string::npos, reaches) << name;
    cover.removeFromParent();
  }
  // With no cover left, hiding the button is enough to make it unreachable.
  button.setVisible(false);
  EXPECT_FALSE(director.touches().reaches(button, {50, 50}));
}

}  // namespace
}  // namespace dusk::test
