/*
 * Builds the bar along the top of a screen: head picture, title, return button and, in the hub,
 * the money display. `createTopImage` puts the parts together and asks `createTopMoney` for the
 * last one, which can also be used by itself. Both hand the finished node to the caller, who adds
 * it to a screen. Taps leave through the `onBack` callback or the `moneyAddTapped` signal.
 */
#include <fmt/format.h>

#include "core/GameMgr.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"

namespace dusk::GameMgr {
namespace {

namespace ActionFileName {
constexpr const char* index_money = "interface/actionFile/IndexLoading.plist";
}

constexpr int kBarOrder = 10;
constexpr Vec2 kHeadOffset{-30, -30};    // from the bar's lower left corner
constexpr Vec2 kTitleOffset{-20, -2};    // of the title's left edge, from the head's centre
constexpr Vec2 kReturnOffset{8, -13};    // from the bar's lower right corner
constexpr Vec2 kMoneyOffset{-220, -25};  // from the bar's centre
constexpr Vec2 kGlintOffset{-5, 0};      // from a coin's centre
constexpr Seconds kGlintDelay = 0.5;
constexpr MoneyButton kMoneyButtons[] = {MoneyButton::Gold, MoneyButton::Silver, MoneyButton::Score};

void addHead(Node& bar, std::string_view titleFrame) {
  Sprite& head = bar.add<Sprite>("Pic_headBg_common.png");
  head.setAnchor({0, 0});
  head.setPosition(kHeadOffset);
  // Without a title frame the bar shows the head alone.
  if (titleFrame.empty()) return;
  Sprite& title = head.add<Sprite>(titleFrame);
  title.setAnchor({0, 0.5f});
  title.setPosition(head.contentSize().center() + kTitleOffset);
}

void addReturnButton(Node& bar, std::function<void()> onBack) {
  Button& button = bar.addChild(make<Button>("Pic_BtnReturn_common.png", "Pic_BtnReturnClick_common.png"), 2);
  button.setName("Button_return");
  button.setAnchor({1, 0});
  // On a bar 960 wide, the button's lower right corner lies at (968, -13), a little outside the
  // bar.
  button.setPosition(Vec2{bar.contentSize().width, 0} + kReturnOffset);
  button.setZoomScale(Screen::BtScaleZoom);
  // The closing sound plays even when no callback was given.
  button.onTap([onBack = std::move(onBack)] {
    AudioUtil::playSoundById(SoundId::Close);
    if (onBack) onBack();
  });
}

void addGlint(Node& coin) {
  // 44 frames of 0.05 s run for 2.2 s, and then the glint rests for 2 s.
  if (auto glint = ActionUtil::SequenceFrame(ActionFileName::index_money, "index_money%d_actionFile.png", 44,
                                             0.05, {.loopPause = 2})) {
    coin.addChild(std::move(glint)).setPosition(coin.contentSize().center() + kGlintOffset);
  }
}

void openMoneyAdd(Widget& button, TouchEvent event) {
  // Acts only when the touch ends on the button. The tag, set in `createTopMoney`, tells which
  // kind of money was meant, so one handler serves all the buttons.
  if (event == TouchEvent::Ended) upcalls().moneyAddTapped.emit(static_cast<MoneyButton>(button.tag()));
}

}  // namespace

Owned<Node> createTopImage(std::string_view titleFrame, std::function<void()> onBack) {
  auto bar = make<ImageView>("Pic_upBg_common.png");
  bar->setName("TopBar");
  // Stretches the width to the screen's and keeps the picture's own height.
  bar->setFixedSize({Screen::width(), bar->contentSize().height});
  // Anchored by its upper left corner, the bar hangs from the top edge whatever its height.
  bar->setAnchor({0, 1});
  bar->setPosition(0, Screen::height());
  bar->setZOrder(kBarOrder);
  addHead(*bar, titleFrame);
  addReturnButton(*bar, std::move(onBack));
  // Null outside the hub, and the bar then goes without money.
  if (auto money = createTopMoney()) {
    bar->addChild(std::move(money), 3).setPosition(bar->contentSize().center() + kMoneyOffset);
  }
  return bar;
}

Owned<Node> createTopMoney() {
  if (Data::getInstance().Status != GameStatus::Hub) return nullptr;
  auto money = make<Layout>("TopLayer.csb");
  money->setAnchor({0, 0});
  money->setPosition(0, 0);
  // Listeners get the root before the buttons have their tags and handlers, and before it has a
  // parent.
  upcalls().moneyBarBuilt.emit(money->root());

  for (const MoneyButton kind : kMoneyButtons) {
    // The enum's value is part of the widget names: a value of 2 looks up "Button_add2" and
    // "Image_icon2". Renumbering the enum would break the match with the layout.
    const int number = static_cast<int>(kind);
    Widget& button = money->get(fmt::format("Button_add{}", number));
    button.setTag(number);
    button.setTouchHandler(openMoneyAdd);
    Widget& coin = money->get(fmt::format("Image_icon{}", number));
    // The delay is tied to the coin that the callback refers to, so it does not outlive it.
    performWithDelay(
        coin, [&coin] { addGlint(coin); }, kGlintDelay);
  }
  return money;
}

}  // namespace dusk::GameMgr
