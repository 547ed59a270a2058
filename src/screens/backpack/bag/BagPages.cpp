#include "screens/backpack/bag/BagPages.h"

#include <fmt/core.h>

#include "core/global/Timers.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "guide/GuideConfig.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "ui/cells/GoodsCells.h"

namespace dusk {
namespace {

constexpr int kPageCount = 7;
constexpr Seconds kPageDelay = 0.11;
constexpr Seconds kGuideDelay = 0.8;  // a fill has ended by then

struct BagLook {
  GoodsType kind;
  std::string_view prefix;  // of its widgets and frames
  std::string_view darkCaption;
  std::string_view cellName;
  int cellsPerPage;
  Seconds cellDelay;
};

constexpr BagLook kBags[] = {
    {GoodsType::WEAPON, "weapon", "Text_weaponDark_backpackLayer.png", "weaponModelCell{}_Image", 10, 0.01},
    {GoodsType::EQUIP, "equip", "Text_euipDark_backpackLayer.png", "equipModel{}_Image", 20, 0.005},
    {GoodsType::PROP, "prop", "Text_propDark_backpackLayer.png", "propModel{}_Image", 20, 0.01},
};

std::vector<TabGroup::Tab> tabs() {
  std::vector<TabGroup::Tab> list;
  for (const BagLook& bag : kBags) {
    list.push_back({.id = static_cast<int>(bag.kind),
                    .button = fmt::format("{}Btn_Image", bag.prefix),
                    .panel = fmt::format("{}_Panel", bag.prefix),
                    .caption = fmt::format("{}Text_Image", bag.prefix),
                    .lightCaption = fmt::format("Text_{}Light_backpackLayer.png", bag.prefix),
                    .darkCaption = std::string(bag.darkCaption)});
  }
  return list;
}

PagedGrid::Spec pagesOf(const BagLook& bag) {
  return {.view = fmt::format("{}_PageView", bag.prefix),
          .pageModel = fmt::format("{}ModelCell_Panel", bag.prefix),
          .cellName = std::string(bag.cellName),
          .cellsPerPage = bag.cellsPerPage,
          .pageDelay = kPageDelay,
          .cellDelay = bag.cellDelay};
}

const BagGrid& gridOf(GoodsType kind) { return BackpageDataParser::getInstance().grid(kind); }

bool awaitsFirstWeapon() {
  return GuideConfig::isAt(Guide::OPEN_BAG_AND_USE_WEAPON, 2) &&
         !GuideStep::isDone(Guide::OPEN_BAG_AND_USE_WEAPON);
}

}  // namespace

void drawBagCell(ImageView& cell, GoodsType kind, PackId content) {
  cell.setTag(raw(content));
  if (!holdsGoods(content)) {
    BackpageHelper::clearCell(
        cell, kind == GoodsType::WEAPON ? "Pic_whiteWeaponFrame_common_.png" : "Pic_whiteFrame_common.png");
    cell.get("lock_Image").setVisible(content == kLockedSlot);
  } else if (kind == GoodsType::WEAPON) {
    BackpageHelper::setWeaponCellById(cell, content);
  } else if (kind == GoodsType::EQUIP) {
    BackpageHelper::setEquipCellbyId(cell, content);
  } else {
    BackpageHelper::setPropCellById(cell, content);
  }
}

BagPages::BagPages(Widget& root, Callbacks callbacks)
    : m_root(root),
      m_callbacks(std::move(callbacks)),
      m_tabs(root, tabs(), [this](int id) { m_callbacks.onTab(static_cast<GoodsType>(id)); }) {
  for (const BagLook& bag : kBags) {
    const GoodsType kind = bag.kind;
    const auto draw = [kind](ImageView& cell, int position) {
      drawBagCell(cell, kind, gridOf(kind).at(position));
    };
    const auto onTap = [this, kind](ImageView& cell, int position) {
      if (!isFilling(kind)) m_callbacks.onCell(kind, cell, gridOf(kind).at(position));
    };
    const auto onPage = [this, kind](int page) {
      if (m_tabs.selected() == static_cast<int>(kind)) updatePageIndex(page);
    };
    m_bags.try_emplace(kind, root, pagesOf(bag), PagedGrid::Callbacks{draw, onTap, onPage});
  }
}

void BagPages::show(GoodsType kind) {
  m_tabs.select(static_cast<int>(kind));
  // With no weapon to put on, the guide that teaches it has nothing to point at.
  if (kind == GoodsType::WEAPON && awaitsFirstWeapon() && !holdsGoods(gridOf(kind).at(1))) {
    GuideStep::reportGuideDone(Guide::OPEN_BAG_AND_USE_WEAPON);
    GuideConfig::forceEnd();
  }

  Bag& bag = m_bags.at(kind);
  if (!std::exchange(bag.isStale, false)) return bag.pages.showFirstPage();
  bag.pages.fill(kPageCount);
  if (kind == GoodsType::WEAPON) {
    performWithDelay(
        bag.pages.view(), [this] { guideThroughWeapons(); }, kGuideDelay);
  } else if (kind == GoodsType::EQUIP) {
    GuideConfig::releaseAfter(bag.pages.view(), kGuideDelay, {{Guide::OPEN_BAG_AND_USE_EQUIP, 3}});
  }
}

void BagPages::guideThroughWeapons() {
  const PagedGrid& pages = m_bags.at(GoodsType::WEAPON).pages;
  WidgetPosAndSizeList::record(GuideTarget::BAG_FIRST_WEAPON_CELL, *pages.cellAt(1));
  if (!awaitsFirstWeapon()) return;
  // A drag through the guide's hole must not turn the page away from under it.
  pages.view().setTouchEnabled(false);
  GuideConfig::release({{Guide::OPEN_BAG_AND_USE_WEAPON, 2}});
}

void BagPages::showChanged(GoodsType kind) {
  markChanged(kind);
  show(kind);
  updateOverImg();
}

void BagPages::updateOverImg() const {
  for (const BagLook& bag : kBags) {
    m_root.get(fmt::format("{}over_Image", bag.prefix)).setVisible(gridOf(bag.kind).isFull());
  }
}

void BagPages::updatePageIndex(int page) const {
  for (int dot = 1; dot <= kPageCount; ++dot) {
    m_root.get<ImageView>(fmt::format("page{}_Image", dot))
        .setImage(dot == page ? "Pic_pageIndex_common.png" : "Pic_pageIndexBg_common.png");
  }
}

bool BagPages::isFilling(GoodsType kind) const {
  return kind != GoodsType::PROP && GuideConfig::SECTION() == Guide::None &&
         m_bags.at(kind).pages.isFilling();
}

void BagPages::stop() {
  for (auto& [kind, bag] : m_bags) bag.pages.stop();
}

}  // namespace dusk
