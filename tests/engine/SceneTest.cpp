/*
 * Tests the node tree: removal, order of children, frame updates, scene changes and events. Most
 * tests build a few nodes under scene(), let time pass with frames(n) and compare what was noted
 * on the way. Nodes made by traced() append to one shared string as they enter, exit and are
 * cleaned up, so a test checks the order of these events across nodes and not only that they came.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/input/EventBus.h"
#include "engine/scene/Enrolled.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

class Scene : public EngineTest {
 protected:
  // A node that notes its life's events in `trace`.
  Node& traced(Node& parent, const std::string& name) {
    // The hooks go on before the node joins its parent: joining a running parent enters the node
    // at once, and a hook added later would miss that. Under a parent outside the scene nothing is
    // noted until that parent is added.
    Owned<Node> node = make<Node>();
    node->on(NodeEvent::Enter, [=, this] { trace += name + "+ "; });
    node->on(NodeEvent::Exit, [=, this] { trace += name + "- "; });
    node->on(NodeEvent::Cleanup, [=, this] { trace += name + "x "; });
    return parent.addChild(std::move(node));
  }

  std::string trace;
};

TEST_F(Scene, RemovalTakesEffectAtOnceButTheNodeCanFinishItsCallback) {
  Node& parent = traced(scene(), "p");
  const Handle child(&traced(parent, "c"));
  // By the time Exit is heard the node has already left its parent's list.
  parent.on(NodeEvent::Exit, [&] { EXPECT_EQ(scene().childCount(), 0); });
  parent.runAction(act::call([&] {
    parent.removeFromParent();
    // The handle to the child empties as soon as its parent is removed, though no frame has ended,
    // while the parent itself can still be written to inside its own callback.
    EXPECT_FALSE(child);
    parent.setName("still there to be written to");
    // A second removal does nothing; otherwise the trace would hold "p- " twice.
    parent.removeFromParent();
  }));
  // Actions wait for a frame, so the handle is still full here. The parent's action then removes
  // both nodes before the child's has its turn.
  child->runAction(act::call([&] { trace += "never"; }));
  frames(2);
  EXPECT_EQ(trace, "p+ c+ c- p- cx px ");
}

TEST_F(Scene, HooksMayRemoveSiblingsAndThemselves) {
  Owned<Node> group = make<Node>();
  Node& first = traced(*group, "a");
  Node& second = traced(*group, "b");
  // This hook joins the one from traced(), which has noted "a+ " by then. The sibling b goes
  // before it was entered, so it is cleaned up without an exit, while a gets both. The walk over
  // the children must still reach c.
  first.on(NodeEvent::Enter, [&] {
    second.removeFromParent();
    first.removeFromParent();
  });
  traced(*group, "c");
  EXPECT_EQ(scene().addChild(std::move(group)).childCount(), 1);
  EXPECT_EQ(trace, "a+ bx a- ax c+ ");
}

TEST_F(Scene, ADetachedNodeKeepsItsActionsAndTheyWait) {
  Node& node = scene().add();
  node.runAction(act::moveBy(1, {60, 0}));
  // Half of the second at 60 frames each, hence x at 30. The 100 frames spent outside the tree add
  // nothing, and the last 30 complete the move after two changes of parent.
  frames(30);
  Owned<Node> held = node.detach();
  frames(100);
  EXPECT_NEAR(node.position().x, 30, 0.01);
  scene().add().addChild(std::move(held));
  node.moveToParent(scene());
  frames(30);
  EXPECT_EQ(node.position().x, 60);
}

TEST_F(Scene, ChildrenAreOrderedByZThenByArrival) {
  Node& a = scene().addChild(make<Node>(), 1);
  Node& b = scene().addChild(make<Node>(), -1);
  Node& c = scene().addChild(make<Node>(), 1);
  EXPECT_THAT(scene().children(), ElementsAre(&b, &a, &c));
  // A node whose z changes counts as the newest among its equals, so b goes behind a and c.
  b.setZOrder(1);
  EXPECT_THAT(scene().children(), ElementsAre(&a, &c, &b));
}

// Removals leave places empty until the list is next read in order; the rest must not notice.
TEST_F(Scene, SiblingsKeepTheirOrderThroughRemovalsAndArrivals) {
  Node& parent = scene().add();
  std::vector<Node*> made;
  for (int i = 0; i < 12; ++i) {
    // With z as i % 3, the order starts as 0 3 6 9, then 1 4 7 10, then 2 5 8 11.
    made.push_back(&parent.addChild(make<Node>(), i % 3));
    made.back()->setTag(i);
  }
  for (int gone : {0, 4, 11}) made[gone]->removeFromParent();
  Node& late = parent.addChild(make<Node>(), -1);
  made[5]->setZOrder(-2);
  made[7]->removeFromParent();
  // Twelve made, four removed and one added leave nine; a change of z does not count.
  EXPECT_EQ(parent.childCount(), 9);
  EXPECT_EQ(parent.childByTag(4), nullptr);
  EXPECT_EQ(parent.childByTag(9), made[9]);
  EXPECT_THAT(parent.children(),
              ElementsAre(made[5], &late, made[3], made[6], made[9], made[1], made[10], made[2], made[8]));

  made[1]->removeFromParent();
  made[8]->removeFromParent();
  Node& last = parent.addChild(make<Node>(), 2);
  made[3]->moveToParent(scene());
  EXPECT_EQ(parent.childCount(), 7);
  EXPECT_THAT(parent.children(), ElementsAre(made[5], &late, made[6], made[9], made[10], made[2], &last));
}

TEST_F(Scene, ACrowdThatIsNeverDrawnLosesTheRightChildrenOneByOne) {
  Node& parent = scene().add();
  // Handles and not pointers, so that the test can ask about nodes that are gone.
  std::vector<Handle<Node>> made;
  for (int i = 0; i < 60; ++i) made.emplace_back(&parent.add());
  std::vector<Node*> kept;
  for (int i = 0; i < 60; ++i) {
    if (i % 5 == 4) {
      kept.push_back(made[i].get());
      continue;
    }
    made[i]->removeFromParent();
    EXPECT_FALSE(made[i]) << i;
    // After i = 5, five nodes are gone and one is kept: 59 - 5 + 1 = 55. Only the count is read in
    // this loop; the ordered list is first asked for after all 48 removals.
    EXPECT_EQ(parent.childCount(), 59 - i + static_cast<int>(kept.size())) << i;
  }
  EXPECT_THAT(parent.children(), testing::ElementsAreArray(kept));
}

// A node that notes its number in every frame update, and then does what it is told.
class Ticker : public Node {
 public:
  // The list is held by reference and shared by the tickers of a test, which shows their order
  // among each other. It must outlive their last update.
  Ticker(std::vector<int>& heard, int number) : m_heard(heard), m_number(number) { enableFrameUpdates(); }
  std::function<void()> then;

 private:
  void onFrame(Seconds) override {
    m_heard.push_back(m_number);
    if (then) then();
  }

  std::vector<int>& m_heard;
  int m_number;
};

// Nodes leave the list of frame updates in every way, before and after it closes its gaps.
TEST_F(Scene, FrameUpdatesGoInTheOrderAskedToNodesThatAreActive) {
  std::vector<int> heard;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 10; ++i) tickers.push_back(&scene().add<Ticker>(heard, i));
  bool once = false;
  // Runs inside the first frame's updates: 5 is dropped before its turn comes, and 10, added
  // meanwhile, is not heard until the next frame. The flag keeps later frames from doing it again.
  tickers[0]->then = [&] {
    if (std::exchange(once, true)) return;
    tickers[5]->removeFromParent();
    tickers.push_back(&scene().add<Ticker>(heard, 10));
  };
  Owned<Node> held = tickers[2]->detach();
  tickers[3]->setSubtreePaused(true);
  frames(1);
  EXPECT_THAT(heard, ElementsAre(0, 1, 4, 6, 7, 8, 9));

  heard.clear();
  scene().addChild(std::move(held));
  for (int gone : {0, 1, 4, 6, 7}) tickers[gone]->removeFromParent();
  frames(1);
  // Back in the scene, 2 is heard in its old place before 8, and not at the end as a new node
  // would be.
  EXPECT_THAT(heard, ElementsAre(2, 8, 9, 10));

  heard.clear();
  tickers[9]->removeFromParent();
  tickers[3]->setSubtreePaused(false);
  frames(1);
  EXPECT_THAT(heard, ElementsAre(2, 3, 8, 10));
}

class Listed : public Node, public Enrolled<Listed> {};

std::vector<const Listed*> listed() {
  std::vector<const Listed*> found;
  Enrolled<Listed>::forEach([&](const Listed& each) { found.push_back(&each); });
  return found;
}

TEST_F(Scene, AnEnrolledClassListsItsObjectsUntilTheyAreFreed) {
  std::vector<Owned<Listed>> made;
  for (int i = 0; i < 5; ++i) made.push_back(make<Listed>());
  // Resetting leaves the empty entries in the vector, so the object added later is made[5]. A
  // frame passes after each release before the list is read.
  for (int gone : {0, 3, 4}) made[gone].reset();
  frames(1);
  EXPECT_THAT(listed(), testing::UnorderedElementsAre(made[1].get(), made[2].get()));
  made.push_back(make<Listed>());
  made[1].reset();
  frames(1);
  EXPECT_THAT(listed(), testing::UnorderedElementsAre(made[2].get(), made[5].get()));
  made.clear();
  frames(1);
  EXPECT_THAT(listed(), testing::IsEmpty());
}

TEST_F(Scene, WorldRectanglesFollowAnchorScaleAndClockwiseRotation) {
  Node& parent = scene().add();
  // Turning clockwise by 90 takes the child's (50, 0) to (0, -50), so its centre is at (100, 50).
  // Its size of 20 by 10 doubles and lies on its side: 20 wide and 40 high, from (90, 30) to (110,
  // 70).
  parent.setPosition(100, 100);
  parent.setRotation(90);
  Node& child = parent.add();
  child.setContentSize({20, 10});
  child.setAnchor({0.5, 0.5});
  child.setPosition(50, 0);
  child.setScale(2);
  const Rect rect = child.worldRect();
  EXPECT_NEAR(glm::distance(rect.center(), Vec2(100, 50)), 0, 0.001);
  EXPECT_NEAR(rect.height, 40, 0.001);
  EXPECT_TRUE(child.hitTest({109, 69}));
  EXPECT_FALSE(child.hitTest({111, 50}));
  child.setScale(0);
  EXPECT_FALSE(child.hitTest({100, 50}));
}

TEST_F(Scene, TheNextSceneTakesOverAtTheEndOfTheFrame) {
  traced(scene(), "old");
  Owned<Node> next = make<Node>();
  traced(*next, "new");
  // Only hands the scene over. The old one exits and is cleaned up at the end of the frame, before
  // the new one enters.
  director.runScene(std::move(next));
  EXPECT_EQ(trace, "old+ ");
  frames(1);
  EXPECT_EQ(trace, "old+ old- oldx new+ ");
}

TEST_F(Scene, EventsAreSynchronousReentrantAndEndWithTheirOwner) {
  Node& first = scene().add();
  Node& second = scene().add();
  first.listen("outer", [&](const Event& event) {
    director.events().dispatch({"inner"});
    trace += std::to_string(event.fields.at("Id"));
    // Both changes fall within the dispatch of "outer": the removed node's listener is no longer
    // called, and the one added below is not called yet.
    second.removeFromParent();
    first.listen("outer", [&](const Event&) { trace += " late"; });
  });
  second.listen("inner", [&](const Event&) { trace += "inner "; });
  second.listen("outer", [&](const Event&) { trace += " gone"; });
  director.events().dispatch({"outer", {{"Id", 7}}});
  EXPECT_EQ(trace, "inner 7");
}

}  // namespace
}  // namespace dusk::test
