/*
 * Builds the parts screen and steers it: a tap on a bag cell becomes a fit, a compound or a pick
 * for sale, according to the current tab. The constructor reads the weapon and part lists and
 * locks the layout apart from the target cell. onEnter slides the weapon column in, then unlocks
 * the layout and calls initView, which sets m_isReady; until then tab switches and bag taps are
 * dropped. The screen is the parser's delegate from the constructor until onCleanup. Bag cells
 * carry the id of their stack as their tag, which is how a tap knows what it hit.
 */
#include "screens/parts/PartLayer.h"

#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/PageView.h"
#include "player/PlayMgr.h"
#include "rules/tables/JsonMgr.h"
#include "screens/parts/PartLayerHelper.h"

namespace dusk {
namespace {

constexpr int kCellsPerPage = 15;
// Later than the end of the column's slide at 0.2 + 0.15 = 0.35 s, so the layout is unlocked when
// the column stands still.
constexpr Seconds kReadyDelay = 0.51;
// The weapon column comes in after the panels, through a window the shape of a side bar.
constexpr Seconds kColumnDelay = 0.2;
constexpr Seconds kColumnSlide = 0.15;
constexpr const char* kColumnShape = "Pic_sideBg_common.png";
constexpr float kColumnShapeStretch = 1.7f;
constexpr int kEmptyTag = -10;

// switchTab casts these ids to HANDLE_TYPE, so they must match its values.
const std::vector<TabGroup::Tab> kTabs{{.id = 1,
                                        .button = "assemble_Image",
                                        .panel = "assemble_Panel",
                                        .caption = "text_Image",
                                        .lightCaption = "Text_light_assemble_partLayer.png",
                                        .darkCaption = "Text_dark_assemble_partLayer.png"},
                                       {.id = 2,
                                        .button = "compound_Image",
                                        .panel = "compound_Panel",
                                        .caption = "text_Image",
                                        .lightCaption = "Text_light_compound_partLayer.png",
                                        .darkCaption = "Text_dark_compound_partLayer.png"},
                                       {.id = 3,
                                        .button = "sell_Image",
                                        .panel = "sell_Panel",
                                        .caption = "text_Image",
                                        .lightCaption = "Text_light_sell_partLayer.png",
                                        .darkCaption = "Text_dark_sell_partLayer.png"}};

// Without a row for parts this is 0, and drawBagCell then hides every cell.
int partBagSize() {
  const BackpackRow* bag =
      tables().Backpack.findIf([](const BackpackRow& row) { return row.Type == GoodsType::COMPONENT; });
  return bag ? bag->Max : 0;
}

}  // namespace

// Members are initialised in the order of their declaration. m_pager reads m_weaponList, so it
// must be declared after it.
PartLayer::PartLayer()
    : FeatureScreen(FullScreen{.name = "PartLayer",
                               .layout = "partLayer.csb",
                               .title = "Pic_title_partLayer.png",
                               // In from one side, out by another.
                               .panels = {{"up_Image", Side::Left, 0, kSlideTime, Side::Top},
                                          {"assemble_Panel", Side::Bottom, 0, kSlideTime, Side::Left},
                                          {"compound_Panel", Side::Bottom, 0, kSlideTime, Side::Left},
                                          {"sell_Panel", Side::Bottom, 0, kSlideTime, Side::Left},
                                          {"right_Image", Side::Bottom, 0, kSlideTime, Side::Right}},
                               .sheets = {PartLayerHelper::kSheet}}),
      m_tabs(layout().root(), kTabs, [this](int id) { switchTab(id); },
             {.light = "Pic_btnLight_common.png",
              .dark = "Pic_btnDark_common.png",
              .lightSize = Size{114, 62},
              .darkSize = Size{114, 49},
              .keepsLowerEdge = true}),
      m_bag(layout().root(),
            {.view = "part_PageView",
             .pageModel = "partModelCell_Panel",
             .cellName = "partModelCell{}_Image",
             .cellsPerPage = kCellsPerPage,
             .pageDelay = 0.16,
             .cellDelay = 0.01,
             .dotsHost = "dots_Panel"},
            {.draw = [this](ImageView& cell, int position) { drawBagCell(cell, position); },
             .onTap = [this](ImageView& cell, int) { handlerPartCellTouch(cell); }}),
      m_weaponList(&get<ListView>("weapon_ListView")),
      m_pager(*m_weaponList, get<Button>("up_Button"), get<Button>("down_Button")),
      m_upgadeShieldLayer(*this, get("milPowerBg_Image"), layout().root()) {
  m_parts->setDelegate(this);
  m_parts->resetSellPartList();
  m_ifPart = m_parts->parserWeaponArray();
  // The call stands on the left so that it runs in any case. With m_ifPart first, a player who has
  // weapons would skip it and the part list would not be parsed.
  m_ifPart = m_parts->parserPartArray() || m_ifPart;
  m_playerLevel = PlayMgr::getInstance().getPlayerLv();
  m_maxCells = partBagSize();
  get("unOpen_Image").setVisible(false);
  get("milPowerBg_Image").setVisible(false);
  get("weaponModelCell_Panel").setVisible(false);
  onTap("targetCell_Image", [this] { showWeaponDetails(); });
  // Locked until the second timer of onEnter; the target cell alone is let through at once.
  layout().setEnabled(false);
  get("targetCell_Image").setEnabled(true);
}

void PartLayer::onEnter() {
  get("left_Panel").setVisible(false);
  after(kColumnDelay, [this] { slideColumnIn(); });
  after(kReadyDelay, [this] {
    layout().setEnabled(true);
    initView();
  });
}

// A copy without its list slides in, so that no cell is built twice; the real column then takes its place.
void PartLayer::slideColumnIn() {
  Widget& column = get("left_Panel");
  Node* host = column.parent();
  if (!host) return;
  auto& window = host->add<ClipNode>(make<Sprite>(kColumnShape));
  window.stencil()->setScaleX(kColumnShapeStretch);
  window.setPosition(column.position());
  window.setZOrder(column.zOrder());

  Owned<Widget> copy = column.cloneWidget();
  if (Node* list = copy->childByName("weapon_ListView")) list->removeFromParent();
  copy->setVisible(true);
  Widget& moving = window.addChild(std::move(copy));
  // The copy starts one stretched window width to the side: a shape 100 wide gives 170, and the
  // slide takes it from there to 0.
  const float way = window.stencil()->contentSize().width * kColumnShapeStretch;
  moving.setPosition({way, 0});
  moving.runAction(act::moveTo(kColumnSlide, {0, 0}));
  // The real column is shown before the window goes, so there is no gap between the two.
  window.runAction(act::sequence(act::delay(kColumnSlide), act::call([&column] { column.setVisible(true); }),
                                 act::removeSelf()));
}

// Reply callbacks share the parser and can keep it alive longer than the screen, so it must not go
// on pointing here.
void PartLayer::onCleanup() { m_parts->setDelegate(nullptr); }

void PartLayer::initView() {
  m_isReady = true;
  onTap("onekeyAssemble_Button", [this] { fitAll(); });
  onTap("onekeyUnLoad_Button", [this] { removeAll(); });
  onTap("compoundOne_Button", [this] { compoundOne(); });
  onTap("compoundAll_Button", [this] { compoundAll(); });
  onTap("comfirm_Button", [this] { sell(); });
  // The bag is there even for a player without weapons.
  reloadPartCellPageView();
  reloadAssemblePanel();
}

void PartLayer::switchTab(int id) {
  const auto tapped = static_cast<HANDLE_TYPE>(id);
  // The sell tab stays shut while the bag is filling; such a tap changes neither the current tab
  // nor the last one.
  if (!m_isReady || (tapped == HANDLE_TYPE::SELL && m_bag.isFilling())) return;
  // Set before the panels reload, because they look at the tab just left to see whether a sale may
  // have changed the middle.
  m_lastHandlType = std::exchange(m_curHandleType, tapped);
  m_tabs.select(id);
  switch (tapped) {
    case HANDLE_TYPE::ASSEMBLE: return reloadAssemblePanel();
    case HANDLE_TYPE::COMPOUND: return reloadCompoundPanel();
    case HANDLE_TYPE::SELL: return reloadSellPanel();
  }
}

// --- The bag

void PartLayer::reloadPartCellPageView() {
  m_bag.fill(m_bag.pagesFor(static_cast<int>(m_parts->getPartArray().size())));
  // On the sell tab too it is the assemble centre that is redrawn.
  m_curHandleType == HANDLE_TYPE::COMPOUND ? reloadCompoundCenter() : reloadAssembleCenter();
}

// Stacks picked for sale stay out of the bag, and the last page shows only the cells that the bag has.
void PartLayer::drawBagCell(ImageView& cell, int position) {
  // With 15 cells to a page and a bag of 40, the third page holds positions 31 to 45, and 41 to 45
  // are hidden.
  cell.setVisible(position <= m_maxCells);
  const std::vector<PackId>& stacks = m_parts->getPartArray();
  // Positions start at 1, so position 1 reads index 0. Past the end of the list the cell is drawn
  // empty.
  const PackId stack =
      position <= static_cast<int>(stacks.size()) ? stacks[static_cast<std::size_t>(position - 1)] : PackId{};
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(stack);
  const bool isShown = goods && goods->Num > 0 && !m_parts->isPicked(stack);
  PartLayerHelper::reloadPartCell(cell, isShown ? stack : PackId{});
  cell.setTag(isShown ? raw(stack) : kEmptyTag);
}

// A running fill draws every cell from the lists as they are by then.
void PartLayer::updatePartCellByPos(int position, PackId) {
  // A position without a cell lies past the last page: when 15 stacks fill one page, the 16th
  // needs a second. While a fill runs, no page is added here.
  if (m_bag.cellAt(position)) return m_bag.redraw(position);
  if (!m_bag.isFilling()) m_bag.addPage();
}

void PartLayer::handlerPartCellTouch(const ImageView& cell) {
  // Empty cells have a tag below zero, so a tap on one ends here on every tab.
  if (cell.tag() <= 0 || !m_isReady) return;
  const PackId stack{cell.tag()};
  switch (m_curHandleType) {
    case HANDLE_TYPE::ASSEMBLE: return fitPart(stack);
    case HANDLE_TYPE::COMPOUND: return reloadCompoundCenter(stack);
    case HANDLE_TYPE::SELL: return pickForSale(cell);
  }
}

}  // namespace dusk
