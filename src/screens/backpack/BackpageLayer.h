#pragma once

#include "core/global/CurrentInstance.h"
#include "screens/backpack/ItemPopups.h"
#include "screens/backpack/Wardrobe.h"
#include "screens/backpack/bag/BagPages.h"
#include "screens/backpack/bag/SellPanel.h"
#include "screens/backpack/hero/HeroPanel.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The backpack: one hero at a time beside the bags of weapons, equipment and props. This is the frame, which
// holds the parts of the screen and says what each tap leads to. All that it shows is in the player model.
class BackpageLayer : public FeatureScreen, public CurrentInstance<BackpageLayer>, private BagDelegate {
 public:
  // `onClose` runs after the player has closed the screen.
  explicit BackpageLayer(std::function<void()> onClose = {});

 private:
  void onEnter() override;
  void onClosing() override;
  void onClosed() override;
  void onCleanup() override;

  void updateUseWeapon() override { m_hero.slots().updateUseWeapon(); }
  void updateFashionCloth() override { m_hero.slots().updateFashionCloth(); }
  void updateMilPowerLabel() override { m_hero.updateMilPowerLabel(); }
  void updateGoodsCellByPos(GoodsType kind, int position) override { m_bags.redraw(kind, position); }
  void updateSellCell(int entry, PackId goods) override { m_sellPanel.showPick(entry, goods); }

  void initView();
  void initEvent();
  void listenToOthers();
  void checkGuide() const;

  void switchHero(int heroId);
  void switchTab(GoodsType kind);
  void sortWeapons();
  void handleGoodsTouch(GoodsType kind, const Widget& cell, PackId content);
  void handleSlotTouch(const Widget& cell, PackId content);

  std::function<void()> m_onClose;
  HeroPanel m_hero;
  BagPages m_bags;
  SellPanel m_sellPanel;
  Wardrobe m_wardrobe;
  ItemPopups m_popups;
};

}  // namespace dusk
