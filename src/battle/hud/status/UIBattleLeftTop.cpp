/*
 * Fills the hero panel's widgets and creates the partner slots, which are found by hero id.
 * Partners from the battle data are shown at construction only in stage and world boss battles;
 * after that, the update methods rewrite the texts and bars with the values they are given.
 */
#include "battle/hud/status/UIBattleLeftTop.h"

#include <fmt/format.h>

#include "battle/hud/status/GlowBar.h"
#include "battle/hud/status/PartnerSlot.h"
#include "battle/world/GameTools.h"
#include "engine/widget/Widgets.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

constexpr int kSlots = 3;
constexpr int kFirstPartner = kLeadHero + 1;

std::string convertHpNum(int number) { return DataHelper::convertNum(number).text; }

}  // namespace

UIBattleLeftTop::UIBattleLeftTop()
    : Layout("BattleLayerLeftUpLayer.csb"),
      m_hpText(get<Text>("Text_BloodNum")),
      m_hpBar(get<LoadingBar>("LoadingBar_Blood")),
      m_hpGlow(m_hpBar.get("Image_BloodGlow")) {
  // Slots are numbered from 1 but stored from 0. They must exist before updateAssistPlayer() looks
  // them up.
  for (int slot = 1; slot <= kSlots; ++slot) m_friendsNodes.push_back(&add<PartnerSlot>(root(), slot));
  initLeftTop();
  const GameType type = GameTools::getInstance().gameType();
  if (type == GameType::Stage || type == GameType::WorldBoss) updateAssistPlayer();
}

void UIBattleLeftTop::initLeftTop() { get<Text>("Text_Lv").setNumber(PlayMgr::getInstance().getPlayerLv()); }

int UIBattleLeftTop::updateHpLabel(int hp, int maxHp) {
  m_hpText.setText(convertHpNum(hp) + "/" + convertHpNum(maxHp));
  return fillGlowBar(m_hpBar, m_hpGlow, hp, maxHp);
}

void UIBattleLeftTop::updateBulletLabel(int clip, int reserve, int capacity) {
  get<Text>("Text_BulletNum").setText(fmt::format("{}/{}", clip, reserve));
  // The bar counts clip and reserve together: 30 and 90 are passed on as 120 of the capacity.
  fillGlowBar(get<LoadingBar>("LoadingBar_Bullet"), "Image_BulletGlow", clip + reserve, capacity);
}

PartnerSlot* UIBattleLeftTop::slotOf(int heroId) const {
  // The id after the lead hero's gives index 0. The lead hero himself gives -1 and so has no slot.
  const int index = heroId - kFirstPartner;
  return index >= 0 && index < kSlots ? m_friendsNodes[index] : nullptr;
}

void UIBattleLeftTop::updateAssistPlayer() {
  for (const BattleHeroRecord& hero : GameTools::getInstance().getBattleData()->heros) {
    if (PartnerSlot* slot = slotOf(hero.Id)) slot->show();
  }
}

}  // namespace dusk
