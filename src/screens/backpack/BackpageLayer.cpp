/*
 * Builds the backpack screen and routes its taps and events to the hero panel, the bags, the sell
 * panel, the wardrobe and the popups. The constructor fills the shared model and subscribes to
 * events, but the content is drawn only after a short delay on entry, with the layout disabled
 * until then. Changes go to the model first, and the pages are then marked or shown again from it.
 * The model's instance is destroyed at cleanup, so it has to be filled anew for the next backpack.
 */
#include "screens/backpack/BackpageLayer.h"

#include "core/global/ListenerEvent.h"
#include "engine/widget/Button.h"
#include "guide/GuideConfig.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/backpack/Purchases.h"

namespace dusk {
namespace {

constexpr Seconds kContentDelay = 0.25;

// initEvent() records the widget of each row under its target. BAG_SELL_BTN stands here twice,
// since two different sell buttons serve the same guide target.
constexpr std::pair<GuideTarget, std::string_view> kGuideTargets[] = {
    {GuideTarget::BAG_SECOND_PLAYER_BTN, "player2_Image"},
    {GuideTarget::BAG_THIRD_PLAYER_BTN, "player3_Image"},
    {GuideTarget::BAG_SELL_BTN, "onekeySell_Button"},
    {GuideTarget::BAG_SELL_BTN, "equiponekeySell_Button"},
    {GuideTarget::BAGEQUIP_ONEKEY_WEAR, "equipsortMilPower_Button"},
    {GuideTarget::BAG_EQUIP_BTN, "equipBtn_Image"},
};

BackpageDataParser& model() { return BackpageDataParser::getInstance(); }

}  // namespace

// Members are built in the order in which the header declares them. The wardrobe takes the hero
// panel and the bags, and the popups take the wardrobe, so moving those declarations would hand a
// part a reference to something not yet built.
BackpageLayer::BackpageLayer(std::function<void()> onClose)
    : FeatureScreen(FullScreen{.name = "BackpageLayer",
                               .layout = "backPackageLayer.csb",
                               .title = "Text_backpackName_backpackLayer.png",
                               .panels = {{"leftedge_Image", Side::Left},
                                          {"left_Panel", Side::Bottom},
                                          {"right_Panel", Side::Right}},
                               .sheets = {HeroPanel::actionFile},
                               .single = true}),
      m_onClose(std::move(onClose)),
      m_hero(layout().root(), {.onHero = [this](int heroId) { switchHero(heroId); },
                               .onSlot = [this](Widget& cell, PackId id) { handleSlotTouch(cell, id); }}),
      m_bags(layout().root(), {.onTab = [this](GoodsType kind) { switchTab(kind); },
                               .onCell = [this](GoodsType kind, Widget& cell,
                                                PackId id) { handleGoodsTouch(kind, cell, id); }}),
      m_sellPanel(layout().root(), m_bags),
      m_wardrobe(*this, m_hero, m_bags),
      m_popups(*this, m_hero, m_wardrobe) {
  becomeCurrent(*this);
  // The delegate methods reach into the hero panel, the bags and the sell panel. They can be
  // called from here on, because all members exist once the constructor's body runs.
  model().setDelegate(*this);
  model().parseGoodsInfo();
  // Keeps taps from reaching pages that have no content yet. onEnter() enables the layout again
  // once initView() has run.
  layout().setEnabled(false);
  initEvent();
  listenToOthers();
}

void BackpageLayer::onEnter() {
  // The order matters: the content is drawn, then taps are allowed, and only then is the guide
  // released, so that it never points at a screen that cannot answer.
  after(kContentDelay, [this] {
    initView();
    layout().setEnabled(true);
    checkGuide();
  });
}

void BackpageLayer::onClosing() {
  m_bags.stop();
  m_sellPanel.hide();
}

void BackpageLayer::onClosed() {
  // The default argument leaves this function empty, and calling an empty std::function throws.
  if (m_onClose) m_onClose();
}

void BackpageLayer::onCleanup() { model().destoryInstance(); }

void BackpageLayer::initView() {
  m_hero.show();
  m_bags.show(GoodsType::WEAPON);
  m_bags.updateOverImg();
}

void BackpageLayer::initEvent() {
  onTap("change_Button", [] { NavigationMgr::getInstance().jumpToLayer(FuncType::Title); });
  onTap("sortMilPower_Button", [this] { sortWeapons(); });
  onTap("equipsortMilPower_Button", [this] { m_wardrobe.wearBestClothes(); });
  for (const auto& [target, widget] : kGuideTargets) WidgetPosAndSizeList::record(target, get(widget));
}

void BackpageLayer::listenToOthers() {
  listen(ListenerEvent::UPDATE_BACKPAGELAYER_TITLE, [this](const Event&) {
    m_hero.updateTitle();
    m_hero.updateMilPowerLabel();
  });
  // The arsenal hands back.
  listen(ListenerEvent::UPDATE_BACKPAGELAYER_PROPPAGEVIEW, [this](const Event&) {
    m_sellPanel.close(SellPanel::Bag::Leave);
    // The model is parsed again before the pages are told, so that they draw the goods as they
    // stand after the visit. Weapons and equipment are only marked as changed, while the props are
    // shown at once.
    model().parseGoodsInfo();
    setVisible(true);
    m_bags.markChanged(GoodsType::WEAPON);
    m_bags.markChanged(GoodsType::EQUIP);
    m_bags.showChanged(GoodsType::PROP);
  });
  for (const char* ranOut :
       {ListenerEvent::UPDATE_BACKPAGELAYER_LIMIT_EQUIP, ListenerEvent::UPDATE_BACKPAGELAYER_LIMIT_WEAPON}) {
    listen(ranOut, [this](const Event&) {
      m_hero.updateSpine();
      m_hero.updateMilPowerLabel();
      // An open popup may describe the very item that has just run out, so it goes too.
      m_popups.close();
    });
  }
}

void BackpageLayer::checkGuide() const {
  GuideConfig::release({{Guide::OPEN_BAG_AND_USE_EQUIP, 2},
                        {Guide::SELL_WEAPON, 2},
                        {Guide::SELL_EQUIP, 2},
                        {Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER, 2},
                        {Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2, 2}});
}

void BackpageLayer::switchHero(int heroId) {
  // A hero switch is refused, without a message, while either gear bag is still being filled.
  if (m_bags.isFilling(GoodsType::WEAPON) || m_bags.isFilling(GoodsType::EQUIP)) return;
  m_hero.switchTo(heroId);
  m_sellPanel.close();
}

void BackpageLayer::switchTab(GoodsType kind) {
  // Once the panel is closed, a tap on gear in the new tab opens its popup instead of picking it
  // for sale.
  m_sellPanel.close(SellPanel::Bag::Leave);
  m_bags.show(kind);
}

void BackpageLayer::sortWeapons() {
  // Sorting changes which weapon belongs at which position, so it waits for a fill in progress.
  // The page is marked after the model is sorted and before it is shown, or it could keep the old
  // order.
  if (m_bags.isFilling(GoodsType::WEAPON)) return;
  model().weaponMilPowerSort();
  m_bags.markChanged(GoodsType::WEAPON);
  m_bags.show(GoodsType::WEAPON);
}

// The branches are tried in order: a locked gear cell offers more room, gear tapped while the sell
// panel is open becomes a pick, and other goods open a popup. Props are never picked for sale
// here, so tapping one opens its popup even with the panel open. An empty cell does nothing.
void BackpageLayer::handleGoodsTouch(GoodsType kind, const Widget& cell, PackId content) {
  const bool isGear = kind != GoodsType::PROP;
  if (content == kLockedSlot && isGear) {
    // The purchase ends only when the server replies, by which time the screen may be gone. The
    // handle is therefore tested before use, where a bare `this` could dangle.
    Purchases::offerBagCells(kind, [self = Handle(this)] {
      if (self) self->m_bags.updateOverImg();
    });
  } else if (holdsGoods(content) && isGear && m_sellPanel.isOpen()) {
    model().setSellGoods(kind, content);
  } else if (holdsGoods(content)) {
    m_popups.openForBag(cell, content);
    if (kind == GoodsType::WEAPON) checkGuide();
  }
}

void BackpageLayer::handleSlotTouch(const Widget& cell, PackId content) {
  if (holdsGoods(content)) {
    m_popups.openForSlot(cell, content);
  } else if (content == kLockedSlot) {
    // The cell's tag is the slot number that the purchase uses to find the price and to open the
    // slot.
    Purchases::offerWeaponSlot(m_hero.heroId(), cell.tag());
  }
}

}  // namespace dusk
