/*
 * Steps whole frames and checks when actions and scheduled calls run, mostly by the order in which
 * they append to one shared string. Starting an action runs nothing by itself: the frames that
 * follow do. The tests cover timers, sequences, motions, pauses, nodes that leave the scene and
 * callbacks that throw.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/action/Actions.h"
#include "engine/action/InPlace.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

class Time : public EngineTest {
 protected:
  // The text is captured by value, since the action runs in a later frame, when the argument may
  // be gone.
  Action note(const std::string& text) {
    return act::call([=, this] { trace += text; });
  }

  std::string trace;
};

TEST_F(Time, EndlessTimersCarryTheirRemainderAndFireAtMostOnceAFrame) {
  // Ten seconds are 600 frames. An interval of 0.01 is shorter than a frame and is held to one
  // call in each, hence 600. With 0.017, slightly longer than a frame, 10 / 0.017 gives 588; a
  // timer that dropped its remainder would need two frames a call and reach only about 300.
  const std::pair<Seconds, int> callsInTenSeconds[] = {{0.01, 600}, {0.017, 588}, {0.1, 100}, {1, 10}};
  for (const auto& [interval, expected] : callsInTenSeconds) {
    int waitFirst = 0;
    int callFirst = 0;
    Node& node = scene().add();
    node.runAction(act::forever(act::after(interval, [&] { ++waitFirst; })));
    node.runAction(act::forever(act::sequence(act::call([&] { ++callFirst; }), act::delay(interval))));
    EXPECT_EQ(callFirst, 0);
    frames(600);
    node.removeFromParent();
    EXPECT_EQ(waitFirst, expected) << interval;
    // Calling before the delay can put one more call into the same span, so a difference of one is
    // allowed.
    EXPECT_NEAR(callFirst, expected, 1) << interval;
  }
}

TEST_F(Time, AFiniteSequenceCatchesUpAndDelaysFireInTheOrderOfTheirTimes) {
  // Four delays of 0.004 make 0.016, just under a frame of 1/60, so a finite repeat gets through
  // all its rounds in one frame, unlike the endless timers above.
  scene().runAction(act::repeat(act::sequence(act::delay(0.004), note("r")), 4));
  frames(1);
  EXPECT_EQ(trace, "rrrr");

  // One that ends with the frame comes after those that end within it, though it was started first.
  trace.clear();
  // Twelve frames reach 0.2 and thirteen about 0.2167, so all four delays end in the thirteenth.
  // They fire by their times, 0.205 before 0.21 before the frame's end, and the two equal ones in
  // the order they were started.
  scene().runAction(act::sequence(act::delay(13 * kFrameTime), note("z")));
  scene().runAction(act::sequence(act::delay(0.21), note("c")));
  scene().runAction(act::sequence(act::delay(0.205), note("a")));
  scene().runAction(act::sequence(act::delay(0.205), note("b")));
  frames(12);
  EXPECT_EQ(trace, "");
  frames(1);
  EXPECT_EQ(trace, "abcz");
}

TEST_F(Time, AnActionStartedByAnotherWaitsForTheNextFrame) {
  scene().runAction(act::call([&] { scene().runAction(act::sequence(act::delay(0), note("x"))); }));
  frames(1);
  EXPECT_EQ(trace, "");
  frames(1);
  EXPECT_EQ(trace, "x");
}

// Removing the node lets the rest of the current step run, so "a" is noted, but even a delay of
// 0.001 ends the sequence. Stopping a node's actions cuts off the very sequence that asked for it
// and leaves those of its child alone, so "b" still comes.
TEST_F(Time, ACallAfterRemoveSelfRunsButNotOneAfterAStop) {
  scene().add().runAction(act::sequence(act::removeSelf(), note("a"), act::delay(0.001), note("late")));
  Node& stopper = scene().add();
  stopper.add().runAction(act::sequence(act::delay(0.1), note("b")));
  stopper.runAction(act::sequence(act::call([&] { stopper.stopAllActions(); }), note("stopped")));
  wait(1);
  EXPECT_EQ(trace, "ab");
}

// At 0.3 the eased move has overshot its 100 and is yet to swing back. The turn from 350 to 10
// takes the short way, up through 360, and so ends at 370. Both moves add up to (100, 40), and
// blinking leaves the node visible.
TEST_F(Time, MovesStackAndTweensEndOnTheirMark) {
  Node& node = scene().add();
  node.setRotation(350);
  node.runAction(act::moveBy(0.5, {100, 0}).eased(Ease::BackOut));
  node.runAction(
      act::spawn(act::moveBy(1, {0, 40}), act::fadeOut(0.2), act::rotateTo(0.3, 10), act::blink(0.4, 3)));
  wait(0.3);
  EXPECT_GT(node.position().x, 100);
  wait(0.7);
  EXPECT_NEAR(glm::distance(node.position(), Vec2(100, 40)), 0, 0.01);
  EXPECT_EQ(node.opacity(), 0);
  EXPECT_FLOAT_EQ(node.rotation(), 370);
  EXPECT_TRUE(node.isVisible());
  EXPECT_EQ(node.runningActionCount(), 0);
}

// Held in place or built of separate actions, a motion passes through the same states frame by frame: at
// any frame time, beside another move of its node, and when it is stopped halfway.
TEST_F(Time, AMotionHeldInPlaceMatchesTheSameMotionOfSeparateActions) {
  const auto separate = [] {
    using namespace act;
    // The parts last 0.1, 0.5, 0.2 and 0.05, together 0.85 seconds. In the second the members end
    // at different times, so some have finished while the move still runs.
    return sequence(
        spawn(scaleTo(0.1, 0.9f).eased(Ease::BackOut), moveBy(0.1, {0, 100}).eased(Ease::SineOut)),
        spawn(moveBy(0.5, {0, 80}), scaleTo(0.1, 0.7f, 0.5f).eased(Ease::SineIn), fadeTo(0.3, 128)),
        spawn(scaleTo(0.2, 0).eased(Ease::BackIn), fadeOut(0.2).eased(Ease::SineIn)), moveTo(0.05, {3, 4}),
        removeSelf());
  };
  const auto inPlace = [] {
    using namespace act::inPlace;
    return sequence(
        spawn(scaleTo(0.1, 0.9f).eased(Ease::BackOut), moveBy(0.1, {0, 100}).eased(Ease::SineOut)),
        spawn(moveBy(0.5, {0, 80}), scaleTo(0.1, 0.7f, 0.5f).eased(Ease::SineIn), fadeTo(0.3, 128)),
        spawn(scaleTo(0.2, 0).eased(Ease::BackIn), fadeOut(0.2).eased(Ease::SineIn)), moveTo(0.05, {3, 4}),
        removeSelf());
  };
  struct State {
    Vec2 position;
    float scaleX, scaleY;
    int opacity;
    bool operator==(const State&) const = default;
  };
  // At 2.9 the stop falls at frame 8, as 0.4 / (2.9 / 60) is 8.27. At 40 a single frame spans 0.67
  // seconds, more than the first two parts together, and the stop comes at frame 0, before any
  // step.
  for (const double timeScale : {1.0, 0.37, 2.9, 40.0}) {
    for (const bool stopped : {false, true}) {
      // Halfway through the second part.
      const int stopAt = stopped ? static_cast<int>(0.4 / (kFrameTime * timeScale)) : -1;
      SCOPED_TRACE(testing::Message() << "time scale " << timeScale << ", stopped at frame " << stopAt);
      director.setTimeScale(timeScale);
      std::array<Node*, 2> nodes{&scene().add(), &scene().add()};
      std::array<ActionId, 2> motions;
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setPosition({10, 20});
        nodes[i]->setScale(0);
        // The motion ends by removing its node, so the pointer is cleared here; the loop below
        // reads it to see that the node is gone.
        nodes[i]->on(NodeEvent::Cleanup, [&nodes, i] { nodes[i] = nullptr; });
        nodes[i]->runAction(act::moveBy(0.45, {-30, 7}));
        motions[i] = nodes[i]->runAction(i == 0 ? separate() : inPlace());
      }
      const auto state = [](const Node& node) {
        return State{node.position(), node.scaleX(), node.scaleY(), node.opacity()};
      };
      int frame = 0;
      for (; nodes[0] && frame < 300; ++frame) {
        if (frame == stopAt) {
          for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->stopAction(motions[i]);
        }
        frames(1);
        // Both nodes must go in the same frame, and only while they exist may their states be
        // read.
        ASSERT_EQ(nodes[0] == nullptr, nodes[1] == nullptr) << "frame " << frame;
        if (nodes[0]) {
          ASSERT_EQ(state(*nodes[0]), state(*nodes[1])) << "frame " << frame;
        }
      }
      EXPECT_EQ(nodes[0] == nullptr, !stopped);
      for (Node* node : nodes) {
        // A stopped motion never reaches its removal. The node has to go now, while the array that
        // its cleanup handler writes to still exists.
        if (node) node->removeFromParent();
      }
    }
  }
  director.setTimeScale(1);
}

// A subtree pause takes in the nodes present when it is set, so the one added afterwards runs. The
// director's pause holds back actions and scheduled calls alike, and both are made up for after it
// resumes.
TEST_F(Time, ASubtreePauseSparesLaterNodesAndTheDirectorsPauseStopsAll) {
  scene().add().runAction(note("early "));
  scene().setSubtreePaused(true);
  scene().add().runAction(note("later "));
  frames(1);
  EXPECT_EQ(trace, "later ");

  scene().setSubtreePaused(false);
  director.scheduler().scheduleOnce(*this, 0, [&] { trace += "scheduled"; });
  director.pause();
  frames(5);
  EXPECT_EQ(trace, "later ");
  director.resume();
  frames(5);
  EXPECT_EQ(trace, "later early scheduled");
}

TEST_F(Time, ActionsWaitWhileTheirNodeIsOutOfTheSceneAndFromWhenItsPauseIsLifted) {
  Node& moved = scene().add();
  Node& home = scene().add();
  moved.runAction(act::sequence(act::delay(0.1), note("moved ")));
  // The second that passes outside the scene does not count towards the delay of 0.1, which runs
  // out only after the node has a parent again.
  Owned<Node> out = moved.detach();
  wait(1);
  EXPECT_EQ(trace, "");
  home.addChild(std::move(out));
  wait(0.2);
  EXPECT_EQ(trace, "moved ");

  // Lifted by an action that runs before its own in the same frame: its own waits for the next one.
  Node& paused = scene().add();
  paused.setSubtreePaused(true);
  scene().add().runAction(act::call([&] { paused.setSubtreePaused(false); }));
  paused.runAction(note("lifted "));
  frames(1);
  EXPECT_EQ(trace, "moved ");
  frames(1);
  EXPECT_EQ(trace, "moved lifted ");
  paused.setSubtreePaused(true);
  paused.runAction(note("again"));
  frames(3);
  EXPECT_EQ(trace, "moved lifted ");

  // The same for actions midway: one whose pause an earlier action lifts waits for the next frame, and one
  // whose node an earlier action carries to another parent goes on.
  Node& lifted = scene().add();
  Node& carried = scene().add();
  Node& newHome = scene().add();
  lifted.setSubtreePaused(true);
  lifted.runAction(act::moveBy(1, {60, 0}));
  carried.runAction(act::moveBy(1, {60, 0}));
  scene().add().runAction(act::call([&] {
    lifted.setSubtreePaused(false);
    carried.moveToParent(newHome);
  }));
  // 60 units a second are 1 a frame. The lifted node therefore stands at 0 and then 1, one frame
  // behind the carried one at 1 and then 2.
  frames(1);
  EXPECT_EQ(lifted.position().x, 0);
  EXPECT_NEAR(carried.position().x, 1, 1e-4);
  frames(1);
  EXPECT_NEAR(lifted.position().x, 1, 1e-4);
  EXPECT_NEAR(carried.position().x, 2, 1e-4);
}

TEST_F(Time, TheSchedulerFollowsTheTimeScaleAndItsOwner) {
  int calls = 0;
  auto owner = std::make_unique<Tracked>();
  // At double speed three seconds count as six, which gives six calls. The three seconds after the
  // owner is destroyed add none, though nothing unschedules the callback by hand.
  director.scheduler().schedule(*owner, 1, [&](Seconds) { ++calls; });
  director.setTimeScale(2);
  wait(3);
  owner.reset();
  wait(3);
  EXPECT_EQ(calls, 6);
}

TEST_F(Time, AFailingCallbackIsReportedAndItsTimerGoesOn) {
  scene().runAction(act::forever(act::after(0.5, [] { throw std::runtime_error("oops"); })));
  wait(1);
  // Thrown at 0.5 and again at 1. The exchange takes the errors out and leaves the list empty.
  EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre("oops", "oops"));
}

}  // namespace
}  // namespace dusk::test
