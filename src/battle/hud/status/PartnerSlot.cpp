/*
 * Keeps one partner's widgets up to date and carries a revival from the tap to the payment. The
 * tap freezes scene and engine and opens a dialog; cancelling resumes both, while confirming
 * resumes the engine first and the scene only once the payment can go ahead. `BattleReport` then
 * handles the revival, and its callback takes the fallen marks away.
 */
#include "battle/hud/status/PartnerSlot.h"

#include <fmt/format.h>

#include "battle/flow/BattleReport.h"
#include "battle/flow/GameController.h"
#include "battle/hud/status/GlowBar.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk {
namespace {

constexpr int kGoldCost = 5;
constexpr int kRechargeZ = 99999;

void resumeBattle() {
  GameController::resumeGame();
  GameController::resumeGameScene();
}

}  // namespace

PartnerSlot::PartnerSlot(Widget& heroPanel, int slot)
    : m_heroId(kLeadHero + slot), m_panel(heroPanel.get(fmt::format("headIconGray{}_Panel", slot))) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(m_heroId);
  // A hero without a record counts as not resting.
  m_panel.get("xiuxi_Image").setVisible(hero && hero->State == HeroState::Resting);
  m_panel.get("clickAlive_Image").onTap([self = Handle(this)] { self->offerRevival(); });
}

void PartnerSlot::show() { m_panel.setVisible(true); }

void PartnerSlot::updateHp(int hp, int maxHp) {
  fillGlowBar(m_panel.get<LoadingBar>("bloodBar_LoadingBar"), "Image_BloodGlow", hp, maxHp);
  // This only turns the mark on; a later rise in hit points leaves it, and `setRevivable(false)`
  // takes it off.
  if (hp <= 0) m_panel.get("hadDead_Image").setVisible(true);
}

void PartnerSlot::setRevivable(bool revivable) {
  m_panel.get("hadDead_Image").setVisible(revivable);
  m_panel.get("clickAlive_Image").setVisible(revivable);
}

void PartnerSlot::offerRevival() {
  // Once the result has been sent, a tap does nothing.
  if (BattleReport::isResultSent()) return;
  // The scene is frozen as well as the engine, so that the engine alone can go on for a recharge.
  GameController::pauseGameScene();
  GameController::pauseGame();

  // The means of payment is fixed here and handed on to the confirmation, so what is charged
  // matches what the dialog named.
  const bool withCard = DataHelper::countOwned(item::kPartnerReviveCard) > 0;
  m_offer = &SimpleNoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::Revive,
      {{withCard ? "1个队友复活卡" : "5金币", TextColor::yellow}, {"队友", TextColor::yellow}},
      {.onConfirm = [self = Handle(this), withCard] { self->confirmRevival(withCard); },
       .onCancel = resumeBattle,
       .keepOpenOnConfirm = true});
}

void PartnerSlot::confirmRevival(bool withCard) {
  GameController::resumeGame();
  // With too little gold the scene stays frozen and the dialog stays open, so the player can
  // confirm again or cancel. A card skips this check.
  if (!withCard && !DataHelper::checkIfGoldEnough(kGoldCost, kRechargeZ)) return;

  GameController::resumeGameScene();
  // The dialog was told to stay open on a confirmation, so it has to be removed by hand.
  m_offer->removeFromParent();
  const auto revived = [self = Handle(this)] {
    // The slot may be gone by the time the answer comes, so the handle is tested.
    if (self) self->setRevivable(false);
  };
  BattleReport::reLive(m_heroId, withCard ? RevivePayment::Card : RevivePayment::Gold, revived);
}

}  // namespace dusk
