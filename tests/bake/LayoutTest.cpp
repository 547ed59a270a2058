/*
 * Bakes layout sources and opens the results with the engine's own loader, so that both sides of
 * the file format are tested together. A test writes XML, bakes it, adds the layout to the running
 * scene and checks rectangles, texts or timeline events there. Tests of bad input expect either an
 * error of the bake, with file and line, or an exception of the loader, with the file's name.
 */
#include "engine/layout/Layout.h"

#include "BakeTest.h"
#include "bake/layout/Layouts.h"
#include "engine/base/ContentPaths.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"

namespace dusk::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// Bakes layout sources and loads them with the engine.
class LayoutTest : public test::BakeTest {
 protected:
  // ContentPaths is shared by the whole program, so it must point at this test's output before a
  // layout is loaded. The scene is there for load() to add to.
  LayoutTest() {
    m_kinds = {{"layouts", planLayouts, "1"}};
    ContentPaths::getInstance().setRoot(out());
    director.runScene(make<Node>());
    director.step();
  }

  // Overwrites the same source at each call, and bakes whatever else the test has put down before.
  // The scene owns the layout that is returned.
  Layout& load(const std::string& source) {
    put("layouts/a.xml", source);
    EXPECT_THAT(run().errors, IsEmpty());
    return director.runningScene()->add<Layout>("a.csb");
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) director.step();
  }

  Director director;
};

TEST_F(LayoutTest, DocksAndSharesFollowTheScreen) {
  for (const Size screen : {Size{960, 640}, Size{1136, 640}, Size{960, 720}}) {
    // Set before loading, so the layout is arranged for this screen.
    director.setVisibleSize(screen);
    auto& layout = load(R"(<layout>
      <row size="100% 100" at="t 0 20" pad="0 10" gap="10">
        <panel name="fixed" size="200 50"/><panel name="one" size="*"/><panel name="two" size="2* 100%-40"/>
      </row>
      <panel size="300"><panel name="corner" size="40" at="screen br 8 6"/></panel>
    </layout>)");
    // 240 is what the row cannot share out: 200 for the fixed panel, 10 at either end and two gaps
    // of 10. At a width of 960 this leaves 720, of which "one" gets 240 and "two" gets 480.
    const float share = (screen.width - 240) / 3;
    // The row begins 20 below the top and is 100 high, so its middle is 70 down; a panel 50 high
    // centred there has its lower edge 95 down.
    EXPECT_EQ(layout.get("fixed").worldRect(), Rect(10, screen.height - 95, 200, 50));
    // The row only arranges: it leaves no node of its own between the panel and the root.
    EXPECT_EQ(layout.get("fixed").parent(), &layout.root());
    EXPECT_NEAR(layout.get("one").worldRect().width, share, 0.01);
    EXPECT_NEAR(layout.get("two").worldRect().right(), screen.width - 10, 0.01);
    EXPECT_EQ(layout.get("two").contentSize().height, 60);
    // "screen" docks to the screen and not to the panel of 300 around it: 8 from the right plus
    // its own 40 make 48.
    EXPECT_EQ(layout.get("corner").worldRect(), Rect(screen.width - 48, 6, 40, 40));
  }
}

TEST_F(LayoutTest, PiecesStylesAndRepeatsFillAGrid) {
  // The style named "text" reaches texts that ask for no style, as the size 11 of "label" shows
  // below.
  put("layouts/shared/kit.xml", R"(<library>
    <style id="text" pt="11"/><style id="big" pt="30" opacity="9"/>
    <piece id="slot2" label="none"><panel size="20"><text name="label" text="{label}"/></panel></piece>
  </library>)");
  auto& layout = load(R"(<layout size="200">
    <grid name="grid" cols="2" gap="4 6" at="bl">
      <slot2 each="a|b|c" name="cell{i}" label="{1}" tag="{i}"><text name="extra" style="big" pt="25"/></slot2>
    </grid></layout>)");
  // Three cells in two columns take two rows: 20 + 4 + 20 = 44 wide and 20 + 6 + 20 = 46 high.
  // Rows fill from the top and y counts upward, so the first row lies at y = 26.
  EXPECT_EQ(layout.get("grid").boundingBox(), Rect(0, 0, 44, 46));
  EXPECT_EQ(layout.get("cell2").boundingBox(), Rect(24, 26, 20, 20));
  auto& third = layout.get("cell3");
  // {i} counts from 1, and {1} is the item itself.
  EXPECT_EQ(third.tag(), 3);
  EXPECT_EQ(third.get<Text>("label").text(), "c");
  EXPECT_EQ(third.get<Text>("label").style().size, 11);
  // An attribute on the element beats its style: 25 instead of 30, while the opacity still comes
  // from the style.
  EXPECT_EQ(third.get<Text>("extra").style().size, 25);
  EXPECT_EQ(third.get("extra").opacity(), 9);
}

TEST_F(LayoutTest, ATextGrowsAwayFromItsSide) {
  auto& text = load(R"(<layout><text name="t" at="r 10 0" text="1"/></layout>)").get<Text>("t");
  text.setText("1000000");
  // The right edge is docked 10 from the side of a screen 960 wide, so it stays at 950 and the
  // longer text grows to the left.
  EXPECT_NEAR(text.worldRect().right(), 950, 0.01);
}

TEST_F(LayoutTest, ANestedTimelineMovesItsNodesAndRaisesEachEventOnceALap) {
  // Must be written before load(), which bakes both files in one run.
  put("layouts/fx/effect.xml", R"(<layout size="0">
    <node name="dot" pos="5 0"><keys x="0:0 10:100"/></node><event frame="0" name="start"/><event frame="10" name="over"/>
  </layout>)");
  auto& effect =
      load(R"(<layout><include name="fx" file="resource/effect.csb"/></layout>)").get<Layout>("fx");
  std::vector<std::string> events;
  effect.timeline().onFrameEvent([&](const std::string& name) { events.push_back(name); });
  effect.timeline().play();
  frames(4);
  // Keys are offsets from the node's own place: 4 of 10 frames give 40, plus 5.
  EXPECT_NEAR(effect.get("dot").position().x, 45, 0.01);
  frames(30);
  // Played once, the timeline stops at its last key, and the extra frames raise no event again.
  EXPECT_EQ(effect.get("dot").position().x, 105);
  EXPECT_THAT(events, ElementsAre("start", "over"));

  events.clear();
  effect.timeline().play(Play::Loop);
  // 21 frames hold two laps of ten and the start of a third, hence one more "start" than "over".
  frames(21);
  EXPECT_THAT(events, ElementsAre("start", "over", "start", "over", "start"));
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> faults[] = {
      {R"(<text colour="red"/>)", "no attribute \"colour\""},
      {R"(<image pt="3"/>)", "no attribute \"pt\""},
      {R"(<text style="nope"/>)", "unknown style \"nope\""},
      {R"(<nope/>)", "unknown element or piece <nope>"},
      {R"(<text text="{x}"/>)", "unknown parameter {x}"},
      {R"(<panel size="10 wide"/>)", "\"wide\" is not a number"},
      {R"(<image image="gone.png"/>)", "gone.png"},
      {R"(<include file="gone.csb"/>)", "gone.csb"},
      {R"(<include file="a.csb"/>)", "includes itself"},
      {R"(<piece id="p"><p/></piece><p/>)", "uses itself"}};
  for (const auto& [line, reason] : faults) {
    put("layouts/a.xml", std::string("<layout>\n") + line + "</layout>");
    EXPECT_THAT(run().errors,
                ElementsAre(testing::AllOf(StartsWith("layouts/a.xml:2: "), HasSubstr(reason))));
  }
}

TEST_F(LayoutTest, LayoutsThatIncludeEachOtherAreRefusedByName) {
  put("layouts/ping.xml", R"(<layout><include file="pong.csb"/></layout>)");
  put("layouts/pong.xml", R"(<layout><include file="ping.csb"/></layout>)");
  // The report is left aside, because the refusal tested here is the loader's.
  run();
  EXPECT_THAT([] { make<Layout>("ping.csb"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("ping.csb: the layout includes itself")));
}

TEST_F(LayoutTest, ADamagedFileIsRefusedByName) {
  load("<layout><text/></layout>");
  const std::string whole = output("res/resource/a.csb");
  // Half of a good file, written past the baker, so that the loader meets the damage itself.
  writeFile(out() / "res/resource/cut.csb", whole.substr(0, whole.size() / 2));
  EXPECT_THAT([] { make<Layout>("cut.csb"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cut.csb")));
}

}  // namespace
}  // namespace dusk::bake
