#pragma once

#include <array>
#include <memory>

#include "core/global/CurrentInstance.h"
#include "screens/forge/ForgeDataParser.h"
#include "ui/controls/PagedGrid.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"
#include "ui/screen/RequestShield.h"

namespace dusk {

class BackpageInfoLayer;
class ImageView;

// The forge: worn and bagged weapons and clothes, in pages on the right. The selected item's details stand on
// the left and its cost in the middle, where the player upgrades it by a level or rebuilds a weapon's
// specials and skills, keeping those that are locked.
class ForgeLayer : public FeatureScreen, public CurrentInstance<ForgeLayer> {
 public:
  ForgeLayer();

 private:
  using HANDLE_TYPE = ForgeDataParser::HANDLE_TYPE;
  using GOODS_STATE = ForgeDataParser::GOODS_STATE;
  // The four lists, each in a page view of its own.
  enum class ListId { WornWeapons, WornClothes, BagWeapons, BagClothes };

  void onEnter() override;
  void onOpened() override;
  void onClosing() override;

  void switchMode(int mode);
  void switchKind(int kind);
  void switchState(int state);
  ListId currentList() const;
  void showList();

  std::unique_ptr<PagedGrid> makeGrid(ListId list);
  const std::vector<PackId>& listOf(ListId list) const;
  void drawCell(ListId list, ImageView& cell, int position);
  void recordGuideTarget(ListId list, ImageView& cell, PackId id);
  void selectFirst(ListId list);
  void select(ImageView* cell, PackId id);

  void reloadLeftPanel(bool playLockEffect = false);
  void reloadCenterPanel();
  void updateLimitLvImg(const GoodsRecord& goods);

  void upgrade();
  void rebuild();

  ForgeDataParser m_lists;
  HANDLE_TYPE m_curForgeIndex = HANDLE_TYPE::UPGRADE;
  bool m_isWeapon = true;
  GOODS_STATE m_curGoodsState = GOODS_STATE::EQUIP;
  int m_playerLv = 0;

  TabGroup m_modeTabs;
  TabGroup m_kindTabs;
  TabGroup m_stateTabs;
  std::array<std::unique_ptr<PagedGrid>, 4> m_grids;
  std::array<bool, 4> m_isBuilt{};
  std::array<bool, 4> m_hasGuideTarget{};

  Handle<ImageView> m_curSelectCell;
  PackId m_selected{};
  Handle<BackpageInfoLayer> m_leftPanel;
  bool m_hasShownPanel = false;
  RequestShield m_upgadeShieldLayer;
};

}  // namespace dusk
