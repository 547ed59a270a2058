#pragma once

#include "engine/base/Handle.h"
#include "screens/carrier/CarrierLayerDataParser.h"
#include "ui/controls/ListPager.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
class ListView;
class SkeletonNode;
struct VehicleReply;

// The vehicles screen: it compounds a vehicle from its material, and upgrades and intensifies those owned,
// with a preview of the vehicle and its values in battle. Wearing one is the backpack's business.
class CarrierLayer : public FeatureScreen {
 public:
  CarrierLayer();

 private:
  void onEnter() override;
  void onExit() override;

  // --- Lists
  void selectTab(HANDLE_TYPE tab);
  // Shows the tab's list, building it at its first showing.
  void showList(HANDLE_TYPE tab);
  void addRow(ListView& list, int row, const std::vector<int>& ids, bool owned);
  void fillCell(ImageView& cell, int id, bool owned) const;
  void select(ImageView& cell);
  Handle<ImageView>& selectionOf(HANDLE_TYPE tab) {
    return tab == HANDLE_TYPE::COMPOUNDD ? m_curCompoundSelectCell : m_curUpgradeOrIntensifySelectCell;
  }
  ListView& listOf(HANDLE_TYPE tab) const;
  std::vector<int> idsOf(HANDLE_TYPE tab);

  // --- Panels, in CarrierPanels.cpp
  // Fills the centre and stat panels for the selected cell of the active tab.
  void refillPanels();
  void updateRightCenterPanelByIdAndHandleType(int id, HANDLE_TYPE tab);
  void updateRightEdgeByIdAndHandlerType(int id, HANDLE_TYPE tab);
  void makePreview(int pathId);
  void changeWeapon();
  void startDecoration();

  // --- Actions
  void handle();
  void compound(ItemId model);
  void improve(PackId vehicle, HANDLE_TYPE tab);
  void playFlashes();

  CarrierLayerDataParser m_data;
  HANDLE_TYPE m_curHandlerType = HANDLE_TYPE::COMPOUNDD;
  HANDLE_TYPE m_lastHandlerType = HANDLE_TYPE::COMPOUNDD;
  bool m_ifFirstEnterCompound = true;
  bool m_ifFirstEnterUpgrade = true;
  bool m_ifFirstEnterIntensify = true;
  Handle<ImageView> m_curCompoundSelectCell;
  Handle<ImageView> m_curUpgradeOrIntensifySelectCell;
  int m_playerLv;
  bool m_ifMainGun = true;
  Handle<SkeletonNode> m_carrierImg;
  TabGroup m_tabs;
  ListPager m_compoundPager;
  ListPager m_ownedPager;
};

}  // namespace dusk
