#pragma once

#include <memory>

#include "screens/parts/PartLayerDataParser.h"
#include "ui/controls/ListPager.h"
#include "ui/controls/PagedGrid.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"
#include "ui/screen/RequestShield.h"

namespace dusk {

class ImageView;
class ListView;

// The weapon parts screen: a bag of part stacks on the right, and three tabs beside it. The player fits
// parts into a weapon's six slots, compounds three parts into one of the next level, and sells stacks.
class PartLayer : public FeatureScreen, private PartsDelegate {
 public:
  PartLayer();

 private:
  using HANDLE_TYPE = PartLayerDataParser::HANDLE_TYPE;

  void onEnter() override;
  void onCleanup() override;

  // The frame and the bag (PartLayer.cpp).
  void initView();
  void slideColumnIn();
  void switchTab(int tab);
  void reloadPartCellPageView();
  void drawBagCell(ImageView& cell, int position);
  void handlerPartCellTouch(const ImageView& cell);
  void updatePartCellByPos(int position, PackId stack) override;

  // The assemble tab (PartAssemble.cpp).
  void reloadAssemblePanel();
  void addWeaponCell(std::size_t index);
  void selectWeapon(ImageView& cell);
  void reloadAssembleCenter();
  void showArc(COMPONENT_TYPE slot, bool shown);
  void updateGlow();
  void fitPart(PackId stack);
  void removePart(ItemId part);
  void fitAll();
  void removeAll();
  void afterWeaponChange();
  void showWeaponDetails();
  void updateAssemblePartCellByPos(COMPONENT_TYPE slot, ItemId part, bool quiet) override;

  // The compound and sell tabs (PartCompound.cpp).
  void reloadCompoundPanel();
  void reloadCompoundCenter(std::optional<PackId> tapped = {});
  void compoundOne();
  void compoundAll();
  void createCompoundEffect(std::function<void()> onDone);
  void reloadSellPanel();
  void pickForSale(const ImageView& cell);
  void sell();
  void updateSellPanelPartCellByPos(int entry, PackId stack) override;
  void redrawMiddleAfterSale();

  std::shared_ptr<PartLayerDataParser> m_parts = std::make_shared<PartLayerDataParser>();
  HANDLE_TYPE m_curHandleType = HANDLE_TYPE::ASSEMBLE;
  HANDLE_TYPE m_lastHandlType = HANDLE_TYPE::ASSEMBLE;
  int m_playerLevel = 0;
  bool m_ifPart = false;
  int m_maxCells = 0;
  int m_lastSellNum = 0;
  bool m_ifFirstEnterAssemble = true;
  bool m_ifFirstEnterCompound = true;
  bool m_isReady = false;

  TabGroup m_tabs;
  PagedGrid m_bag;
  Handle<ListView> m_weaponList;
  ListPager m_pager;
  RequestShield m_upgadeShieldLayer;

  Handle<ImageView> m_curSelectedWeaponCell;
  PackId m_weapon{};
  int m_curWeaponMilPower = 0;
  PackId m_source{};
};

}  // namespace dusk
