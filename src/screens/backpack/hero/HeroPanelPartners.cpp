#include "core/effects/ActionUtil.h"
#include "engine/render/ColorLayer.h"
#include "engine/widget/Button.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Backpack.h"
#include "screens/backpack/Wardrobe.h"
#include "screens/backpack/hero/HeroPanel.h"

namespace dusk {
namespace {

constexpr const char* kOverlay = "restOverlay";
constexpr Color kOverlayShade = kBlack.withAlpha(100);
constexpr int kWakeFrames = 16;
constexpr Seconds kWakeFrameTime = 0.03;

bool isResting(int heroId) {
  return PlayMgr::getInstance().getHeroIdData(heroId)->State == HeroState::Resting;
}

void layOverlay(Widget& button) {
  auto& overlay = button.add<ColorLayer>(kOverlayShade, button.contentSize());
  overlay.setName(kOverlay);
  overlay.add<Sprite>("icon_xiuxi_backpageLayer.png").setPosition(button.contentSize().center());
}

void wakeUp(Widget& button, Node& overlay) {
  const auto lift = [overlay = Handle(&overlay)] {
    if (overlay) overlay->removeFromParent();
  };
  auto effect = ActionUtil::SequenceFrame(HeroPanel::actionFile, "backpackLayerEffect/%d.png", kWakeFrames,
                                          kWakeFrameTime, {.loop = false, .onDone = lift});
  if (!effect) return lift();
  button.addChild(std::move(effect)).setPosition(button.contentSize().center());
}

}  // namespace

void HeroPanel::updateStateButton() const {
  auto& button = m_root.get<Button>("Button_changeState");
  button.setVisible(heroId() != kLeadHero && !isBattleBackpack());
  button.setTitle(isResting(heroId()) ? "出战" : "休息");
}

void HeroPanel::ChangeHeroAttack() {
  const SetPartnerState request{heroId(), isResting(heroId()) ? HeroState::Fighting : HeroState::Resting};
  const auto apply = [request](const EmptyReply&) {
    PlayMgr::getInstance().setHeroDetailById(request.Id, &HeroRecord::State, request.State);
  };
  const auto show = [this, request](const EmptyReply&) {
    updateStateButton();
    HeroIsAttack(request.Id);
  };
  socketInit::create(request, m_root, {apply, show});
}

void HeroPanel::HeroIsAttack(int heroId) const {
  Widget& button = m_buttons.button(heroId);
  Node* overlay = button.childByName(kOverlay);
  if (isResting(heroId)) {
    if (overlay) overlay->removeFromParent();
    layOverlay(button);
  } else if (overlay) {
    wakeUp(button, *overlay);
  }
}

}  // namespace dusk
