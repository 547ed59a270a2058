/*
 * Drives the forge through three nested choices: a new mode resets the kind, a new kind resets the
 * state, and a new state calls showList, so each change ends with one list in view and its first
 * cell selected. The four grids are made in the constructor but filled at their first showing. A
 * cell carries its item's pack id as its tag, which is how a tap finds the item. select moves the
 * selection and reloads both panels; drawCell ties the mark to the chosen item again when its cell
 * is drawn.
 */
#include "screens/forge/ForgeLayer.h"

#include "core/state/Tables.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"
#include "guide/GuideConfig.h"
#include "player/PlayMgr.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/tables/JsonMgr.h"
#include "screens/forge/ForgeHelper.h"
#include "ui/controls/CornerMarks.h"
#include "ui/details/BackpageInfoLayer.h"

namespace dusk {
namespace {

constexpr int kWeaponCells = 10;
constexpr int kClothCells = 20;
constexpr Seconds kFirstListDelay = 0.01;
constexpr Seconds kGuideDelay = 0.21;
constexpr Seconds kGuideEventDelay = 0.1;

struct ListSpec {
  const char* view;
  const char* dots;
  bool isWeapon;
  Seconds pageDelay;  // 0 for a list that is built at once
  Seconds selectDelay;
};
// In the order of ListId.
constexpr ListSpec kLists[] = {
    {"EquipWeapon_PageView", "EquipWeaponDots_Panel", true, 0, 0},
    {"EquipFashionCloth_PageView", "EquipFashionClothDots_Panel", false, 0, 0},
    {"unEquipWeapon_PageView", "unEquipWeaponDots_Panel", true, 0.11, 0.1},
    {"unEquipFashionCloth_PageView", "unEquipFashionClothDots_Panel", false, 0.21, 0.21},
};
// The parameter is `auto` because ListId is private to ForgeLayer and cannot be named here. The
// cast is the index into kLists, so a new list needs its entry at the same place in the enum and
// in the table.
const ListSpec& specOf(auto list) { return kLists[static_cast<int>(list)]; }

// Negative, so that the tap handler's test for a tag above 0 turns away a cell without goods.
constexpr int kEmptyTag = -100;
constexpr Size kLitModeTab{122, 72};
constexpr Size kDarkModeTab{125, 55};

}  // namespace

ForgeLayer::ForgeLayer()
    : FeatureScreen(FullScreen{.name = "ForgeLayer",
                               .layout = "ForgeLayer.csb",
                               .title = "Pic_title_ForgeLayer.png",
                               .panels = {{"up_Panel", Side::Top},
                                          {"left_Panel", Side::Left},
                                          {"LvLimit_Image", Side::Right},
                                          {"center2_Image", Side::Right, 0.05},
                                          {"right_Image", Side::Right, 0.1}},
                               .single = true}),
      m_modeTabs(layout().root(),
                 {{.id = 1,
                   .button = "upGrade_Image",
                   .caption = "Text_Image",
                   .lightCaption = "Text_upGradeLight_ForgeLayer.png",
                   .darkCaption = "Pic_upGradeDark_ForgeLayer.png"},
                  {.id = 2,
                   .button = "reBuilt_Image",
                   .caption = "Text_Image",
                   .lightCaption = "Text_rebuiltLight_ForgeLayer.png",
                   .darkCaption = "Text_rebuildDark_ForgeLayer.png"}},
                 [this](int mode) { switchMode(mode); },
                 {.light = "Pic_btnLight_common.png",
                  .dark = "Pic_btnDark_common.png",
                  .lightSize = kLitModeTab,
                  .darkSize = kDarkModeTab,
                  .keepsLowerEdge = true}),
      m_kindTabs(layout().root(), {{.id = 1, .button = "weapon_Image"}, {.id = 2, .button = "equip_Image"}},
                 [this](int kind) { switchKind(kind); },
                 {"Pic_sideTagLight_ForgeLayer.png", "Pic_sideTag_dark_ForgeLayer.png"}),
      m_stateTabs(layout().root(),
                  {{.id = 1, .button = "hadEquip_Image"}, {.id = 2, .button = "unEquip_Image"}},
                  [this](int state) { switchState(state); },
                  {"Pic_upTagLight_ForgeLayer.png", "Pic_upTagDark_ForgeLayer.png"}),
      m_upgadeShieldLayer(*this, get("milPowerBg_Image"), layout().root()) {
  becomeCurrent(*this);
  // This must come before a grid is filled, as both the page count and the cells are read from
  // these lists.
  m_lists.parserEquipAndWeapon();
  m_playerLv = PlayMgr::getInstance().getPlayerLv();
  for (int list = 0; list < 4; ++list) {
    m_grids[list] = makeGrid(static_cast<ListId>(list));
    get(kLists[list].view).setVisible(false);
    get(kLists[list].dots).setVisible(false);
  }
  get("milPowerBg_Image").setVisible(false);
  // The mode is read at the tap, so one button serves both upgrade and rebuild without being wired
  // again.
  onTap("handle_Button", [this] { m_curForgeIndex == HANDLE_TYPE::UPGRADE ? upgrade() : rebuild(); });
  WidgetPosAndSizeList::record(GuideTarget::FORGELAYER_HANDLE_BTN, get("handle_Button"));
  WidgetPosAndSizeList::record(GuideTarget::FORGELAYER_EQUIP_BTN, get("equip_Image"));
  // Input stays off until onEnter has shown the first list; without that second call the screen
  // would not take taps.
  layout().setEnabled(false);
}

void ForgeLayer::onEnter() {
  after(kFirstListDelay, [this] {
    showList();
    layout().setEnabled(true);
  });
  GuideConfig::releaseAfter(*this, kGuideDelay, {{Guide::WEAPON_UPGRADE, 2}, {Guide::EQUIP_UPGRADE, 2}});
}

void ForgeLayer::onOpened() { get("partBg_Image").setVisible(true); }

void ForgeLayer::onClosing() {
  get("partBg_Image").setVisible(false);
  get("Image_10").setVisible(false);
  // The panel is tested first, since the screen can close while none stands on the left.
  if (m_leftPanel) Slide(m_leftPanel->info().background(), Side::Right).out();
}

// --- Tabs

// A change of mode starts again from the worn weapons, and so does a change of kind from the worn list.
void ForgeLayer::switchMode(int mode) {
  // The mode is stored before the chain below runs, because that chain ends by reloading the
  // panels for it.
  m_curForgeIndex = static_cast<HANDLE_TYPE>(mode);
  m_modeTabs.select(mode);
  get("equip_Image").setVisible(m_curForgeIndex == HANDLE_TYPE::UPGRADE);
  // Rebuilding is for weapons, so the clothes tab is hidden in that mode; going back to kind 1
  // keeps clothes from staying selected behind it.
  switchKind(1);
}

void ForgeLayer::switchKind(int kind) {
  m_isWeapon = kind == 1;
  m_kindTabs.select(kind);
  switchState(1);
}

void ForgeLayer::switchState(int state) {
  m_curGoodsState = static_cast<GOODS_STATE>(state);
  m_stateTabs.select(state);
  showList();
}

// Turns the two tab choices into one list: clothes in the UNEQUIP state give BagClothes, which is
// index 3 in m_grids, m_isBuilt and kLists.
ForgeLayer::ListId ForgeLayer::currentList() const {
  const bool isWorn = m_curGoodsState == GOODS_STATE::EQUIP;
  if (m_isWeapon) return isWorn ? ListId::WornWeapons : ListId::BagWeapons;
  return isWorn ? ListId::WornClothes : ListId::BagClothes;
}

const std::vector<PackId>& ForgeLayer::listOf(ListId list) const {
  const ListSpec& spec = specOf(list);
  const bool isWorn = list == ListId::WornWeapons || list == ListId::WornClothes;
  return m_lists.list(spec.isWeapon, isWorn ? GOODS_STATE::EQUIP : GOODS_STATE::UNEQUIP);
}

// Each list is built at its first showing; a later one selects its first cell again.
void ForgeLayer::showList() {
  const ListId list = currentList();
  const int index = static_cast<int>(list);
  for (int other = 0; other < 4; ++other) {
    get(kLists[other].view).setVisible(other == index);
    get(kLists[other].dots).setVisible(other == index);
  }
  const ListSpec& spec = specOf(list);
  Seconds delay = 0;
  // The exchange marks the list as built while asking whether it was, so the fill happens once. On
  // later visits `delay` stays 0 and the first cell is selected within this call.
  if (!std::exchange(m_isBuilt[index], true)) {
    m_hasGuideTarget[index] = false;
    PagedGrid& grid = *m_grids[index];
    grid.fill(grid.pagesFor(static_cast<int>(listOf(list).size())));
    // Bag lists fill over time, so their first selection waits too: 0.1 s for weapons and 0.21 s
    // for clothes. Worn lists have 0 and are selected at once.
    delay = spec.selectDelay;
  }
  // A step that comes after the player has moved to another list does nothing.
  const auto step = [this, list] {
    // The list is captured by value and compared with the tabs as they stand when the step runs.
    if (currentList() == list) selectFirst(list);
  };
  delay > 0 ? after(delay, step) : step();
}

// --- Lists

std::unique_ptr<PagedGrid> ForgeLayer::makeGrid(ListId list) {
  const ListSpec& spec = specOf(list);
  // A page delay above 0 is what marks a bag list here; giving a worn list one would also slow
  // down its cells.
  const bool isBag = spec.pageDelay > 0;
  // Plain `new` is used since make_unique cannot forward the braced lists with named fields below.
  return std::unique_ptr<PagedGrid>(
      new PagedGrid(layout().root(),
                    {.view = spec.view,
                     .pageModel = spec.isWeapon ? "weaponModelCell_Panel" : "equipModelCell_Panel",
                     .cellName = spec.isWeapon ? "weaponCell{}_Image" : "equipCell{}_Image",
                     .cellsPerPage = spec.isWeapon ? kWeaponCells : kClothCells,
                     .pageDelay = spec.pageDelay,
                     .cellDelay = isBag ? 0.01 : 0,
                     .dotsHost = spec.dots},
                    {.draw = [this, list](ImageView& cell, int position) { drawCell(list, cell, position); },
                     .onTap =
                         [this](ImageView& cell, int) {
                           // Tapping the selected item again does nothing, which spares a reload
                           // of both panels and keeps their state.
                           if (cell.tag() > 0 && PackId{cell.tag()} != m_selected)
                             select(&cell, PackId{cell.tag()});
                         }}));
}

void ForgeLayer::drawCell(ListId list, ImageView& cell, int position) {
  CornerMarks::startBounce(cell, false);
  // Mark and tag are cleared before the early return below, so a cell past the end of the list
  // keeps nothing from an earlier drawing.
  cell.setTag(kEmptyTag);
  const std::vector<PackId>& ids = listOf(list);
  // Positions count from 1: with three ids, position 3 reads index 2 and position 4 stays empty.
  if (position > static_cast<int>(ids.size())) return;
  const PackId id = ids[static_cast<std::size_t>(position - 1)];
  ForgeHelper::setCellById(cell, id);
  cell.setTag(raw(id));
  // The chosen item can be drawn after it was selected, so its cell is taken over here; otherwise
  // select would have no cell from which to remove the mark later.
  if (id == m_selected) {
    m_curSelectCell = &cell;
    CornerMarks::show(cell, true);
  }
  recordGuideTarget(list, cell, id);
}

// The first goods that can be upgraded now lead the tutorial's upgrades.
void ForgeLayer::recordGuideTarget(ListId list, ImageView& cell, PackId id) {
  const int index = static_cast<int>(list);
  // One target is kept for each list, so later cells that qualify do not replace the first.
  if (m_hasGuideTarget[index] || !ForgeHelper::ifWeaponOrEquipCanUpgrade(id)) return;
  if (list == ListId::WornWeapons && GuideStep::isOpen(Guide::WEAPON_UPGRADE)) {
    m_hasGuideTarget[index] = true;
    WidgetPosAndSizeList::record(GuideTarget::FORGELAYER_FIRST_WEAPON, cell);
  } else if (list == ListId::WornClothes && GuideConfig::isAt(Guide::EQUIP_UPGRADE, 3) &&
             GuideStep::isOpen(Guide::EQUIP_UPGRADE)) {
    m_hasGuideTarget[index] = true;
    WidgetPosAndSizeList::record(GuideTarget::FORGELAYER_FIRST_EQUIP, cell);
    // The guide step is released after its target has been recorded, so that it has a cell to
    // point at.
    GuideConfig::releaseAfter(*this, kGuideEventDelay, {{Guide::EQUIP_UPGRADE, 3}});
  }
}

void ForgeLayer::selectFirst(ListId list) {
  PagedGrid& grid = *m_grids[static_cast<int>(list)];
  grid.showFirstPage();
  const std::vector<PackId>& ids = listOf(list);
  // Calling front() on an empty vector is undefined, so an empty list selects PackId{} instead.
  // That still goes through select, which drops the old mark and reloads the panels.
  select(grid.cellAt(1), ids.empty() ? PackId{} : ids.front());
}

void ForgeLayer::select(ImageView* cell, PackId id) {
  // The old mark is removed while m_curSelectCell still names its cell; after the assignment below
  // that cell could not be found.
  if (m_curSelectCell) CornerMarks::show(*m_curSelectCell, false);
  m_curSelectCell = cell;
  // The reloads below take no id, so the new selection has to be stored before they are called.
  m_selected = id;
  if (cell && holdsGoods(id)) CornerMarks::show(*cell, true);
  reloadLeftPanel();
  reloadCenterPanel();
}

}  // namespace dusk
