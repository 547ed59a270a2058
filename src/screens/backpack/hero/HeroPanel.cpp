#include "screens/backpack/hero/HeroPanel.h"

#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "screens/backpack/Wardrobe.h"
#include "screens/backpack/hero/HeroShines.h"
#include "ui/effects/Shines.h"
#include "ui/text/PowerDigits.h"

namespace dusk {
namespace {

constexpr Seconds kShineDelay = 1;

}  // namespace

HeroPanel::HeroPanel(Widget& root, const Callbacks& callbacks)
    : m_root(root),
      m_buttons(root, callbacks.onHero, "Pic_titleLight_backpackLayer.png"),
      m_slots(root, callbacks.onSlot) {
  auto& stateButton = root.get<Button>("Button_changeState");
  stateButton.setZoomScale(Screen::BtScaleZoom);
  stateButton.onTap([this] { ChangeHeroAttack(); });
}

const HeroRecord& HeroPanel::hero() const { return *PlayMgr::getInstance().getHeroIdData(heroId()); }

void HeroPanel::show() {
  m_slots.updateFashionCloth();
  m_slots.updateUseWeapon();
  updateBaseHeroInfo();
  updateSpine();
  for (const auto& [id, owned] : PlayMgr::getInstance().getHeroData()) HeroIsAttack(id);

  Shines::lightStand(m_root.get("playerBg_Image"));
  const auto shine = [this] {
    HeroShines::createMilitaryPowerTitleEffect(m_root.get("milPowerBg_Image"));
    HeroShines::createTitleEffect(m_root.get("title_Image"));
  };
  performWithDelay(m_root, shine, kShineDelay);
}

void HeroPanel::switchTo(int heroId) {
  const int previous = m_buttons.selected();
  m_buttons.select(heroId);
  // Their buttons have changed in size.
  HeroIsAttack(previous);
  HeroIsAttack(heroId);
  m_slots.switchTo(heroId);
  updateSpine();
  updateBaseHeroInfo();
  updateStateButton();
}

void HeroPanel::updateBaseHeroInfo() const {
  m_root.get<Text>("LV_Text").setNumber(hero().Level);
  m_root.get("heroInfo_Panel")
      .get<Text>("name_Text")
      .setText(heroId() == kLeadHero ? Data::getInstance().getPlayerName() : hero().Name);
  m_root.get<LoadingBar>("exp_LoadingBar")
      .setPercent(PlayMgr::getInstance().getExpPercent(heroId()).value_or(0));
  updateMilPowerLabel();
  updateTitle();
}

void HeroPanel::updateMilPowerLabel() const {
  showPower(m_root.get<AtlasText>("milPower_AtlasLabel"), GameMgr::unSecretVal(hero().MilPowerSecret));
}

void HeroPanel::updateTitle() const {
  const TitleRow* title = heroId() == kLeadHero ? Data::getInstance().getTitleTable() : nullptr;
  m_root.get("Image_21").setVisible(title != nullptr);
  m_root.get("change_Button").setVisible(title && !isBattleBackpack());
  if (title)
    m_root.get<ImageView>("title_Image").setImage(DataJsonHelper::getTitleIconPathByItemId(title->Id));
}

}  // namespace dusk
