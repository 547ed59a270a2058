/*
 * Plays taps, drags and key presses on widgets and checks the events, offsets, sizes and texts
 * that result. Drags go through the dispatcher step by step with frames between them, and time
 * passes before and after the release, so that views have come to rest when they are checked.
 * Events of watched widgets gather in one list, which a test clears when it starts a new part.
 */
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/Widgets.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class WidgetTest : public DrawingTest {
 protected:
  // Sets the widget by its centre, so the given area is what it covers from the lower left.
  template <class T>
  T& place(T& widget, Rect area) {
    widget.setContentSize(area.size());
    widget.setPosition(area.center());
    return widget;
  }

  void watch(Widget& widget) {
    widget.setTouchHandler([this](Widget&, TouchEvent event) {
      // The number of moves depends on how a drag is cut into steps, so only the other events are
      // kept.
      if (event != TouchEvent::Moved) events.push_back(event);
    });
  }

  // Drags slowly and rests before letting go, so that nothing is flung.
  void drag(Vec2 from, Vec2 by) {
    constexpr int kSteps = 10;
    director.touches().down(0, from);
    for (int i = 1; i <= kSteps; ++i) {
      director.touches().move(0, from + by * (static_cast<float>(i) / kSteps));
      frames(1);
    }
    wait(0.3);
    director.touches().up(0);
    wait(1);
  }

  // A view of 100 x 100 over five items of that size.
  template <class List>
  List& addList() {
    auto& list = place(scene().add<List>(), {0, 0, 100, 100});
    // The items are watched, not the list: a cancel among the events shows that the list took a
    // drag away from its cell.
    for (int i = 0; i < 5; ++i) watch(list.pushBack(make<Panel>(Size{100, 100})));
    return list;
  }

  using enum TouchEvent;
  std::vector<TouchEvent> events;
};

TEST_F(WidgetTest, APressEndsOnlyOnAWidgetThatStillTakesIt) {
  auto& parent = scene().add<Widget>();
  auto& button = place(parent.add<Button>(), {0, 0, 50, 50});
  watch(button);
  button.setBright(false);
  tap({25, 25});
  // Ends at x = 85, beyond the width of 50, so the press is cancelled. Being shown as not bright
  // does not keep the button from being pressed.
  drag({25, 25}, {60, 0});
  EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Cancelled));

  events.clear();
  director.touches().down(0, {25, 25});
  // A second finger on a pressed button leaves no event. Disabling the parent then turns the first
  // finger's release into a cancel and makes the last tap count for nothing.
  director.touches().down(1, {30, 30});
  director.touches().up(1);
  parent.setEnabled(false);
  director.touches().up(0);
  tap({25, 25});
  EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

TEST_F(WidgetTest, LookupSaysWhatIsMissing) {
  auto& root = scene().add<Widget>();
  root.setName("Panel_root");
  root.add<Text>().setName("title");
  EXPECT_THAT([&] { root.get("x"); },
              ThrowsMessage<std::exception>(HasSubstr("no widget \"x\" in \"Panel_root\"")));
  EXPECT_THAT([&] { root.get<Button>("title"); }, ThrowsMessage<std::exception>(HasSubstr("another type")));
}

TEST_F(WidgetTest, ACloneIsDeepAndItsTextsStillSizeThemselves) {
  auto& model = addList<ListView>();
  model.setVisible(false);
  model.item(2)->add<Text>("a").setName("label");
  const auto copy = clone(model);
  EXPECT_TRUE(copy->isVisible());
  // Five items of 100 in a view of 100 leave 400 to scroll. The copy is visible though its model
  // is hidden, and its label grows without touching the model's.
  EXPECT_EQ(copy->maxScrollOffset(), 400);
  auto& label = copy->item(2)->get<Text>("label");
  label.setText("a longer text");
  EXPECT_EQ(label.lineCount(), 1);
  EXPECT_GT(label.contentSize().width, model.get<Text>("label").contentSize().width);
}

TEST_F(WidgetTest, AListTakesADragFromItsCellAndBouncesBackFromItsEnds) {
  auto& list = addList<ListView>();
  tap({50, 50});
  // The finger stays on the same cell, from 20 to 80 of its 100, so the cancel comes from the list
  // taking the drag and not from leaving the cell.
  drag({50, 20}, {0, 60});
  EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Cancelled));
  EXPECT_NEAR(list.scrollOffset(), 60, 0.1);
  EXPECT_NEAR(list.item(0)->worldRect().y, 60, 0.1);
  drag({50, 90}, {0, -300});
  EXPECT_EQ(list.scrollOffset(), 0);

  list.scrollToItem(4);
  // The last of five items was in view at offset 400. With four left the end is at 300, and the
  // list moves back there within a frame.
  list.item(4)->removeFromParent();
  frames(1);
  EXPECT_EQ(list.scrollOffset(), 300);
}

TEST_F(WidgetTest, AListIgnoresTouchesOnAMaskAndOnItsHiddenItems) {
  auto& list = addList<ListView>();
  // This point lies on the second item, which is outside the view and so must not respond.
  tap({50, -50});
  place(scene().add<Panel>(), {0, 0, 100, 100}).setTouchEnabled(true);
  drag({50, 20}, {0, 60});
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(list.scrollOffset(), 0);
}

TEST_F(WidgetTest, AListDrawsOnlyInsideItself) {
  auto& list = place(scene().add<ListView>(Axis::Horizontal), {0, 0, 100, 100});
  list.pushBack(make<Panel>(Size{200, 100})).setFill(Color::hex(0xff0000));
  draw();
  EXPECT_THAT(colorAt({90, 50}), isColor(0xff0000));
  EXPECT_THAT(colorAt({110, 50}), isColor(0x000000));
}

TEST_F(WidgetTest, PagesTurnPastTheThresholdAndComeToRestOnAPage) {
  auto& pages = addList<PageView>();
  std::vector<int> turns;
  pages.onTurn([&](int page) { turns.push_back(page); });
  pages.setTurnThreshold(30);
  drag({90, 50}, {-20, 0});
  drag({90, 50}, {-40, 0});
  EXPECT_EQ(pages.item(1)->worldRect().x, 0);
  pages.jumpToPage(9);
  // Page 9 is held to the last one, 4, and dragging on from there stays on it. Each coming to rest
  // is reported, even on the same page, which explains the leading 0 and the second 4.
  drag({90, 50}, {-80, 0});
  EXPECT_THAT(turns, ElementsAre(0, 1, 4, 4));
}

TEST_F(WidgetTest, NestedViewsShareDragsByTheirDirection) {
  auto& pages = place(scene().add<PageView>(), {0, 0, 100, 100});
  auto& list = addList<ListView>();
  // Detaching hands over ownership without destroying the list, so the reference stays good for
  // the checks below.
  pages.pushBack(list.detach());
  pages.pushBack(make<Panel>(Size{100, 100}));
  // The larger part of the drag decides: 70 upwards against 55 sideways scrolls the list and
  // leaves the page. The next drag is the reverse, so the page turns and the list stays at 70.
  drag({80, 20}, {-55, 70});
  EXPECT_EQ(pages.currentPage(), 0);
  drag({80, 20}, {-70, 55});
  EXPECT_EQ(pages.currentPage(), 1);
  EXPECT_NEAR(list.scrollOffset(), 70, 0.1);
}

TEST_F(WidgetTest, ASliderReportsItsReleaseEvenOffTheTrack) {
  auto& slider = place(scene().add<Slider>(), {0, 0, 200, 20});
  std::vector<float> released;
  slider.onRelease([&] { released.push_back(slider.percent()); });
  // Ends at x = 50 of 200, which is 25 percent, and well above the track. The next one ends at 410
  // and is held to 100.
  drag({10, 10}, {40, 60});
  drag({10, 10}, {400, 0});
  EXPECT_THAT(released, ElementsAre(25, 100));
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersAndDeliversOnLosingTheKeyboard) {
  auto& field = place(scene().add<TextField>("hint"), {0, 0, 100, 40});
  std::vector<std::string> delivered;
  field.onEditingEnded([&](const std::string& text) { delivered.push_back(text); });
  field.setMaxLength(3);
  Keyboard& keyboard = director.keyboard();
  keyboard.typed.emit("unheard");
  tap({50, 20});
  keyboard.typed.emit("暮色");
  keyboard.composing.emit("fang");
  // While a composition is open the key belongs to it, so the typed text stays whole. The
  // characters that arrive next replace the composition, and of the two only one fits the limit of
  // three.
  keyboard.key.emit("backspace", true);
  EXPECT_EQ(field.shownText(), "暮色fang");
  keyboard.typed.emit("防线");
  draw();
  keyboard.key.emit("return", true);
  tap({50, 20});
  // Removes one whole character, although it takes several bytes. The tap outside the field then
  // ends the editing as the return key did before.
  keyboard.key.emit("backspace", true);
  tap({150, 80});
  EXPECT_THAT(delivered, ElementsAre("暮色防", "暮色"));
  EXPECT_FALSE(keyboard.focus);
}

TEST_F(WidgetTest, RichTextWrapsTextAroundItsNodes) {
  RichText& rich = scene().add<RichText>();
  rich.addText("一二三", {.size = 20});
  auto& node = rich.addNode(make<Panel>(Size{30, 40}));
  rich.addText("四五六", {.size = 20});
  EXPECT_EQ(rich.contentSize(), Size(150, 40));
  rich.setBox({80, 0});
  // Three characters take 60, and the node's 30 would pass 80, so it starts the second line with
  // two characters beside it (70). The last character goes to a third line, above which the node
  // stands at 24.
  EXPECT_EQ(rich.lineCount(), 3);
  EXPECT_EQ(node.boundingBox(), Rect(0, 24, 30, 40));
}

TEST_F(WidgetTest, ATextShrinksToFitItsBox) {
  Text& text = scene().add<Text>("一二三四五六", TextStyle{.size = 20});
  // Six characters of 20 need 120, so they shrink to fit 100 on one line. The shorter text returns
  // to full size, 2 x 20 = 40, and does not keep the reduced one.
  text.setBox({100, 26});
  EXPECT_EQ(text.lineCount(), 1);
  text.setText("一二");
  EXPECT_EQ(text.textSize().width, 40);
}

}  // namespace
}  // namespace dusk::test
