#include "screens/backpack/bag/SellPanel.h"

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexHelper.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "screens/backpack/bag/BagPages.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "ui/screen/CostCheck.h"
#include "ui/screen/Slide.h"

namespace dusk {
namespace {

constexpr int kPanelOrder = 100;

BackpageDataParser& model() { return BackpageDataParser::getInstance(); }

ImageView& cellOf(Widget& panel, GoodsType kind, int entry) {
  return panel.get<ImageView>(kind == GoodsType::WEAPON ? fmt::format("weaponModelCell{}_Image", entry)
                                                        : fmt::format("equipModel{}_Image", entry));
}

void createSellPanelAction(Node& panel) {
  const Vec2 home = panel.position();
  panel.setPositionY(-home.y);
  panel.runAction(act::moveTo(kSlideTime, home));
}

void removeFromPack(const std::vector<PackId>& ids) {
  for (const PackId id : ids) PlayMgr::getInstance().subPackNum(id);
}

}  // namespace

SellPanel::SellPanel(Widget& root, BagPages& bags) : m_root(root), m_bags(bags) {
  wireButtons(GoodsType::WEAPON, "onekeySell_Button", "onekeyOpen_Button");
  wireButtons(GoodsType::EQUIP, "equiponekeySell_Button", "equiponekeyOpen_Button");
}

void SellPanel::wireButtons(GoodsType kind, const std::string& sellButton, const std::string& breakButton) {
  m_root.get(sellButton).onTap([this, kind] { open(kind, Purpose::Sell); });

  const bool hasParts = OpenLevelNoticData::getInstance().isOpen(OPEN_LEVEL_TAG::PART);
  auto& button = m_root.get<Button>(breakButton);
  button.onTap([this, kind] { open(kind, Purpose::BreakDown); });
  button.setAvailable(hasParts);
  button.get<ImageView>("text_Image")
      .setImage(hasParts ? "Text_onekeydisassemble_backpackLayer.png"
                         : "Text_onekeydisassembleDark_backpackLayer.png");
}

void SellPanel::open(GoodsType kind, Purpose purpose) {
  if (m_bags.isFilling(kind)) return;
  close();
  m_kind = kind;
  Widget& panel = m_root.addChild(
      clone(m_root.get(kind == GoodsType::WEAPON ? "sellWeapon_Panel" : "sellEquip_Panel")), kPanelOrder);
  m_curSellPanel = &panel;
  panel.setName("SellPanel");
  createSellPanelAction(panel);

  const bool isSale = purpose == Purpose::Sell;
  panel.get<Text>("heading_Text").setText(isSale ? "出售" : "拆解");
  panel.get("canel_Button").onTap([this] { close(); });
  Widget& confirmButton = panel.get("comfirm_Button");
  confirmButton.get<Text>("name_Text").setText(isSale ? "确认出售" : "确认拆解");
  confirmButton.onTap([this, purpose] { confirm(purpose); });
  for (int entry = 1; entry <= model().getSellListByType(kind).capacity(); ++entry) {
    cellOf(panel, kind, entry).onTap([kind, entry] { model().removeSellGoods(kind, entry); });
  }

  performWithDelay(
      panel, [kind] { model().setDefaultSellGoods(kind); }, 0);
  if (isSale) awaitGuide(confirmButton);
}

void SellPanel::awaitGuide(Widget& confirm) const {
  const bool isWeapon = m_kind == GoodsType::WEAPON;
  WidgetPosAndSizeList::record(
      isWeapon ? GuideTarget::BAG_WEAPON_SELL_BREAK_BTN : GuideTarget::BAG_EQUIP_SELL_BREAK_BTN, confirm);
  GuideConfig::releaseAfter(
      *m_curSellPanel, 0, {isWeapon ? GuidePlace{Guide::SELL_WEAPON, 3} : GuidePlace{Guide::SELL_EQUIP, 4}});
}

void SellPanel::showPick(int entry, PackId goods) const {
  if (m_curSellPanel) drawBagCell(cellOf(*m_curSellPanel, m_kind, entry), m_kind, goods);
}

void SellPanel::close(Bag bag) {
  if (!m_curSellPanel) return;
  m_curSellPanel->removeFromParent();
  if (model().getSellListByType(m_kind).count() == 0) return;

  model().resetWeaponAndEquipList();
  model().parseGoodsInfo(m_kind);
  m_bags.markChanged(m_kind);
  m_bags.updateOverImg();
  if (bag == Bag::Show) m_bags.show(m_kind);
}

void SellPanel::hide() const {
  if (!m_curSellPanel) return;
  m_curSellPanel->stopAllActions();
  m_curSellPanel->setVisible(false);
}

void SellPanel::confirm(Purpose purpose) {
  const std::vector<PackId> picks = model().getSellListByType(m_kind).ids();
  const bool isSale = purpose == Purpose::Sell;
  if (picks.empty()) return showError(isSale ? ErrorCode::NothingToSell : ErrorCode::NothingToBreakDown);
  isSale ? sell(picks) : breakDown(picks);
  // The picks stay out of the bag until the answer has come.
  model().resetWeaponAndEquipList();
  close();
}

void SellPanel::sell(const std::vector<PackId>& picks) {
  const auto apply = [](const SellGoods::Reply& reply) {
    removeFromPack(reply.IdList);
    GameMgr::showAlertBar(fmt::format("获得{}银币", reply.Coin));
    Data::getInstance().updateUserCoinNum(reply.Coin);
    IndexHelper::updateMoney();
  };
  const auto show = [this, kind = m_kind](const auto&) { showBagAfresh(kind); };
  socketInit::create(SellGoods{picks}, m_root, {.model = apply, .view = show, .failed = show});
}

void SellPanel::breakDown(const std::vector<PackId>& picks) {
  const auto apply = [](const BreakDownGoods::Reply& reply) {
    removeFromPack(reply.IdList);
    PlayMgr::getInstance().addPackTable(reply.Get);
    GameMgr::showAlertBar("获得大量零件，请往零件查看");
  };
  const auto show = [this, kind = m_kind](const auto&) { showBagAfresh(kind); };
  socketInit::create(BreakDownGoods{picks}, m_root, {.model = apply, .view = show, .failed = show});
  m_bags.updateOverImg();
}

void SellPanel::showBagAfresh(GoodsType kind) {
  model().parseGoodsInfo(kind);
  m_bags.showChanged(kind);
}

}  // namespace dusk
