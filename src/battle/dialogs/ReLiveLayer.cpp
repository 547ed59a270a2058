#include "battle/dialogs/ReLiveLayer.h"

#include "battle/flow/BattleReport.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/GameController.h"
#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "core/request/RequestLayer.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/AtlasText.h"
#include "player/DataHelper.h"
#include "ui/dialog/RechargeOffer.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {
namespace {

constexpr int kYellowFrom = ReLiveLayer::kCountDown * 2 / 3;
constexpr int kRedFrom = ReLiveLayer::kCountDown / 3;
constexpr int kFaint = 51;
constexpr int kRechargeZ = 99999;
constexpr Seconds kGiveUpDelay = 2;
constexpr const char* kNumber = "contDown_AtlasLabel";
// One screen of the recharge road gives way to the next within a frame or two.
constexpr Seconds kBackFor = 0.3;

bool hasCard() { return DataHelper::countOwned(item::kHeroReviveCard) > 0; }

bool isScreenOpen(const Node& node) {
  for (const Node* child : node.children()) {
    const auto* screen = dynamic_cast<const FeatureScreen*>(child);
    if ((screen && !screen->isClosing()) || isScreenOpen(*child)) return true;
  }
  return false;
}

// The question about recharging, the way to the recharge screens and what they show all lie over the dialog;
// so does a request of theirs that is still on its way.
bool isCovered() {
  const Node* scene = Director::getInstance().runningScene();
  return RechargeOffer::getInstance().isOpen() || !RequestLayer::getInstance().isIdle() ||
         (scene && isScreenOpen(*scene));
}

void giveUp() {
  if (GameController* controller = GameController::current()) controller->outBattle();
}

void requestRevival(RevivePayment payment) {
  const auto revived = [] {
    if (GameController* controller = GameController::current()) controller->setOverData(false);
  };
  const auto refused = [] { performWithDelay(BattleScene::getLayer()->scene(), giveUp, kGiveUpDelay); };
  BattleReport::reLive(kLeadHero, payment, revived, refused);
}

}  // namespace

ReLiveLayer::ReLiveLayer() {
  setName("ReLiveLayer");
  setCascadeOpacity(true);
  add<ShieldLayer>(ShieldLayer::kScreenDim);
  m_layout = &add<Layout>("ReLiveLayer.csb");
  m_layout->get("useProp_Text").setVisible(hasCard());
  m_layout->get("useGold_Text").setVisible(!hasCard());
  m_layout->get("confirm_Button").onTap([this] { confirm(); });
  m_layout->get("cancel_Button").onTap([this] {
    giveUp();
    close();
  });
  showCount();
  startCounting();
}

void ReLiveLayer::startCounting() {
  m_timer = schedule(
      *this, [this] { tick(); }, 1);
}

void ReLiveLayer::tick() {
  --m_curCountDown;
  showCount();
  if (m_curCountDown == kYellowFrom) changeColor("green_Image", "yellow_Image");
  if (m_curCountDown == kRedFrom) changeColor("yellow_Image", "red_Image");
  if (m_curCountDown == 0) runOut();
}

void ReLiveLayer::showCount() {
  auto& number = m_layout->get<AtlasText>(kNumber);
  number.stopAllActions();
  number.setText(std::to_string(m_curCountDown));
  number.setOpacity(255);
  number.setScale(1);
  number.runAction(
      act::sequence(act::delay(0.5), act::spawn(act::scaleTo(0.4, 1.62f), act::fadeTo(0.4, kFaint))));
}

void ReLiveLayer::changeColor(std::string_view from, std::string_view to) {
  m_layout->get(from).runAction(act::sequence(act::fadeTo(1, kFaint), act::hide()));
  Widget& next = m_layout->get(to);
  next.setOpacity(0);
  next.setVisible(true);
  next.runAction(act::fadeIn(1));
}

// The battle stays frozen until the answer opens the hub.
void ReLiveLayer::runOut() {
  stopAction(m_timer);
  m_layout->setEnabled(false);
  runAction(act::sequence(act::fadeTo(1, 20), act::removeSelf(), act::call(giveUp)));
}

void ReLiveLayer::confirm() {
  if (hasCard()) {
    requestRevival(RevivePayment::Card);
  } else if (DataHelper::checkIfGoldEnough(Revive::kGoldPrice, kRechargeZ)) {
    requestRevival(RevivePayment::Gold);
  } else {
    waitForTheWayBack();
    return;
  }
  close();
}

// There is time to recharge. However the player comes back, by paying, by closing the screens or by saying
// no, the countdown goes on from where it stood.
void ReLiveLayer::waitForTheWayBack() {
  if (m_watch) return;
  m_backFor = 0;
  stopAction(m_timer);
  m_layout->get(kNumber).setVisible(false);
  m_watch = schedule(
      *this,
      [this] {
        m_backFor = isCovered() ? 0 : m_backFor + kFrameTime;
        if (m_backFor < kBackFor) return;
        stopAction(*m_watch);
        m_watch.reset();
        m_layout->get(kNumber).setVisible(true);
        showCount();
        startCounting();
      },
      0);
}

void ReLiveLayer::close() {
  removeFromParent();
  GameController::resumeGameScene();
}

void UIGameOver::create() {
  const BattleScene* battle = BattleScene::getLayer();
  if (!battle) return;
  GameController::pauseGameScene();
  battle->scene().addChild(make<ReLiveLayer>(), BattleScene::kDialogZ);
}

}  // namespace dusk
