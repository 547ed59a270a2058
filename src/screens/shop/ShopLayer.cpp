/*
 * Shows the offers of the shops on tabs and sends the purchases. The offers live in
 * ShopLayerDataParser, outside this screen, so a list fetched once can serve a later opening. A
 * tab's first visit builds its pages from that list, or requests the list first. The grids know an
 * offer only by its place, counted from 1, which offerAt turns into a record for drawing and for
 * taps. A tap leads to the amount dialog, and its confirmation checks the balance before the
 * request goes out.
 */
#include "screens/shop/ShopLayer.h"

#include <fmt/format.h>

#include "core/GameMgr.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/widget/ImageView.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "screens/shop/ShopLayerDataParser.h"
#include "screens/shop/ShopLayerHelper.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kCellsPerPage = 8;

// The widgets and pictures of each shop's tab.
struct ShopTab {
  ShopType type;
  const char* image;  // the tab
  const char* panel;  // holds the page view and its dots
  const char* pageView;
  const char* dots;
  const char* lightText;
  const char* darkText;
};
// The tab group and the page grids are both built from this table. A shop type without an entry
// would get no tab, and `m_tabs.at` would throw for it.
constexpr ShopTab kTabs[] = {
    {ShopType::GOLD, "goldShop_Image", "gold_Panel", "gold_PageView", "goldDots_Panel",
     "Pic_lightGoldShop_shopLayer.png", "Pic_darkGoldShop_shopLayer.png"},
    {ShopType::SILVER, "silverShop_Image", "silver_Panel", "silver_PageView", "silverDots_Panel",
     "Pic_lightSilverShop_shopLayer.png", "Pic_darkSilverShop_shopLayer.png"},
    {ShopType::SCORE, "scoreShop_Image", "score_Panel", "score_PageView", "scoreDots_Panel",
     "Pic_lightScoreShop_shopLayer.png", "Pic_darkScoreShop_shopLayer.png"},
    {ShopType::LIMIT, "limitShop_Image", "limit_Panel", "limit_PageView", "limitDots_Panel",
     "Pic_lightLimitShop_shopLayer.png", "Pic_darkLimitShop_shopLayer.png"}};

std::vector<TabGroup::Tab> tabsOfLayout() {
  std::vector<TabGroup::Tab> tabs;
  for (const ShopTab& tab : kTabs) {
    // The id is the shop type's own value, which the tab group's callback casts back.
    tabs.push_back({.id = static_cast<int>(tab.type),
                    .button = tab.image,
                    .panel = tab.panel,
                    .caption = "text_Image",
                    .lightCaption = tab.lightText,
                    .darkCaption = tab.darkText});
  }
  return tabs;
}

int balanceOf(ShopType type) {
  // A shop without a currency counts as a balance of 0, which is also what the amount dialog is
  // then given.
  const auto currency = ShopLayerHelper::currencyOf(type);
  return currency ? DataHelper::countOwned(*currency) : 0;
}

// Silver and score run short with a toast; gold offers the recharge screen.
bool canPay(ShopType type, std::int64_t cost) {
  switch (type) {
    case ShopType::GOLD:
      // The second check runs only when the balance falls short: with 50 gold, a cost of 50 passes
      // at once and a cost of 80 goes on to it.
      return cost <= balanceOf(type) || DataHelper::checkIfGoldEnough(static_cast<int>(cost));
    case ShopType::SILVER:
      if (cost <= balanceOf(type)) return true;
      showError(ErrorCode::SilverShort);
      return false;
    case ShopType::SCORE:
      if (cost <= balanceOf(type)) return true;
      showError(ErrorCode::ScoreShort);
      return false;
    // No balance is compared for the limited shop; it leaves the switch and the answer is true.
    case ShopType::LIMIT: break;
  }
  return true;
}

}  // namespace

ShopLayer::ShopLayer(const std::optional<GetShop::Reply>& goldShop)
    : FeatureScreen(FullScreen{.name = "ShopLayer",
                               .layout = "ShopLayer.csb",
                               .title = "Pic_title_shopLayer.png",
                               .panels = {{"center_Panel", Side::Right}},
                               .single = true}),
      m_centerSlide(get("center_Panel"), Side::Right) {
  becomeCurrent(*this);
  // Must come before the first reloadPageView below, which would find the list empty and request
  // it again.
  if (goldShop) ShopLayerDataParser::getInstance().setShopListByType(ShopType::GOLD, goldShop->ItemList);
  // Makes the entry of every tab up front, since the later lookups use `at` and do not create one.
  for (const ShopTab& names : kTabs) {
    m_tabs[names.type].pages = std::make_unique<PagedGrid>(
        layout().root(),
        PagedGrid::Spec{.view = names.pageView,
                        .pageModel = "CommodityModelCell_Panel",
                        .cellName = "CommodityCell{}_Image",
                        .cellsPerPage = kCellsPerPage,
                        .dotsHost = names.dots,
                        // The limit shop's pages turn as a page view's do by itself.
                        .shortTurns = names.type != ShopType::LIMIT},
        PagedGrid::Callbacks{.draw =
                                 [this, type = names.type](ImageView& cell, int place) {
                                   // The type is captured per grid, so each grid draws its own
                                   // shop whichever tab is open. Places without an offer hide
                                   // their cell: 10 offers take two pages of 8, and places 11 to
                                   // 16 stay hidden.
                                   const ShopItemRecord* offer = offerAt(type, place);
                                   cell.setVisible(offer != nullptr);
                                   if (offer) ShopLayerHelper::reloadCell(cell, *offer, type);
                                 },
                             .onTap = [this](ImageView&, int place) { handlerCellTouchEvent(place); }});
  }
  m_tabGroup = std::make_unique<TabGroup>(layout().root(), tabsOfLayout(),
                                          [this](int id) { handlerTouchEvent(static_cast<ShopType>(id)); });
  // Done directly rather than through handlerTouchEvent, which returns at once for the type that
  // is already current, and gold is current from the start.
  m_tabGroup->select(static_cast<int>(ShopType::GOLD));
  reloadPageView(ShopType::GOLD);
}

void ShopLayer::onClosing() {
  get("Image_80").setVisible(false);
  // The tabs stand still on the way in, and leave with the rest.
  Slide(get("top_Image"), Side::Top).fadeOut();
}

void ShopLayer::onClosed() {
  // Sent once at closing and only if gold was spent here, not after each purchase.
  if (m_ifUseGold) ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_ACTIVITY_SELF);
}

void ShopLayer::handlerTouchEvent(ShopType type) {
  if (type == m_curShopType) return;
  // Taps on a cell read this to know their shop, so it changes together with the visible tab.
  m_curShopType = type;
  m_tabGroup->select(static_cast<int>(type));
  m_centerSlide.in();
  reloadPageView(type);
}

void ShopLayer::reloadPageView(ShopType type) {
  Tab& tab = m_tabs.at(type);
  // Reads the flag and clears it in one step. Coming back to the tab while its request is still
  // out therefore does not send a second one.
  if (!std::exchange(tab.firstVisit, false)) return;
  // An empty list counts as not fetched yet, so a shop that really has no offers is asked for
  // again on the next opening.
  if (!ShopLayerDataParser::getInstance().getShopListByType(type).empty()) return buildPages(type);

  // The first callback stores the offers without touching the screen; the second uses the screen
  // and builds the pages from what was stored.
  socketInit::create(GetShop{type}, *this,
                     {.model =
                          [type](const GetShop::Reply& reply) {
                            ShopLayerDataParser::getInstance().setShopListByType(type, reply.ItemList);
                          },
                      .view = [this, type](const GetShop::Reply&) { buildPages(type); }});
}

void ShopLayer::buildPages(ShopType type) {
  // The count is divided by 8 rounding up: 16 offers give 23 / 8 = 2 pages, 17 give 24 / 8 = 3,
  // and none give 7 / 8 = 0.
  const int offers = static_cast<int>(ShopLayerDataParser::getInstance().getShopListByType(type).size());
  // An empty shop has no page and no dot.
  m_tabs.at(type).pages->fill((offers + kCellsPerPage - 1) / kCellsPerPage);
}

const ShopItemRecord* ShopLayer::offerAt(ShopType type, int place) const {
  const auto& offers = ShopLayerDataParser::getInstance().getShopListByType(type);
  // The pointer leads into the parser's own vector and must not be kept beyond the next change of
  // that list.
  return place >= 1 && place <= std::ssize(offers) ? &offers[place - 1] : nullptr;
}

void ShopLayer::handlerCellTouchEvent(int place) {
  // Fixed at the tap, so the dialog buys from the shop it was opened for.
  const ShopType type = m_curShopType;
  const ShopItemRecord* offer = offerAt(type, place);
  if (!offer) return;
  if (ShopLayerHelper::isRankLocked(*offer)) {
    GameMgr::showAlertBar(fmt::format("{}方可购买", ShopLayerHelper::rankTitle(offer->Rank)));
    return;
  }
  const EquipRow* goods = DataJsonHelper::getGoodsInfoByItemId(offer->ItemId);
  // Num is used as the price of a single unit, not as a quantity.
  const int unitPrice = offer->Num;
  NoticLayerWidget::createAddAndSub(
      {.name = goods ? goods->Name : "",
       .unitPrice = unitPrice,
       .moneyName = std::string(ShopLayerHelper::currencyName(type)),
       .moneyHeld = balanceOf(type)},
      {.onConfirm = [shop = Handle(this), type, id = offer->SId, unitPrice](int count) {
        // The handle is tested first because the dialog may be confirmed after the screen has
        // gone. The count is widened before multiplying: 100000 units at 50000 make 5000000000,
        // more than a 32-bit int holds.
        if (shop && canPay(type, std::int64_t{count} * unitPrice)) shop->buy(type, id, count);
      }});
}

void ShopLayer::buy(ShopType type, int offer, int count) {
  socketInit::create(BuyGoods{type, offer, count}, *this,
                     {.model =
                          [](const BuyGoods::Reply& reply) {
                            // Only the balances part of the reply is patched into the user data;
                            // the pack update on the next line is given the whole reply.
                            Data::getInstance().setUserData(asPatch(static_cast<const Balances&>(reply)));
                            PlayMgr::getInstance().getPackDiffNum(reply);
                            GameMgr::showAlertBar("购买成功");
                          },
                      .view =
                          [this, type](const BuyGoods::Reply&) {
                            // Remembered until the screen has closed, when onClosed reads it.
                            if (type == ShopType::GOLD) m_ifUseGold = true;
                          }});
}

}  // namespace dusk
