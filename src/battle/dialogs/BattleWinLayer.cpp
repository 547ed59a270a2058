/*
 * Two tracks run side by side: the title animation's VictoryOver event deals both card rows, while
 * a delayed one-second timer counts m_time down. A tap on the free row, or the timer if none came,
 * goes through turnFreeCard; a tap on the paid row sends a request first and turns the card in its
 * callback. The end of the free card's turn reveals the exit button.
 */
#include "battle/dialogs/BattleWinLayer.h"

#include <fmt/format.h>

#include "battle/dialogs/CardRow.h"
#include "battle/flow/BattleReport.h"
#include "battle/flow/BattleResultLoading.h"
#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

constexpr int kDim = 200;
constexpr Seconds kCountDownStart = 1.5;
constexpr Seconds kLastLook = 2;
constexpr double kFreeTapSpeed = 0.32;

constexpr CardRow::Names kFreeNames{"Panel_normalReward",
                                    "norRewardFrontModelCell",
                                    "norRewardBackModelCell",
                                    "goodsIcon",
                                    "touchEffect_ProjectNode",
                                    "rewardEffect_ProjectNode",
                                    1};
// The tags go on after the free row's, which run from 1 to kCards, so no tag or card name is used
// in both rows.
constexpr CardRow::Names kPaidNames{
    "Panel_moneyReward", "moneyRewardFrontModelCell",    "moneyRewardBackModelCell",
    "goodsGoldIcon",     "moneytouchEffect_ProjectNode", "moneyrewardEffect_ProjectNode",
    CardRow::kCards + 1};

GameTools& tools() { return GameTools::getInstance(); }

void playLoop(Layout& effect) {
  effect.setVisible(true);
  effect.timeline().play(Play::Loop);
}

}  // namespace

BattleWinLayer::BattleWinLayer() {
  setName("BattleWinLayer");
  add<ShieldLayer>(kDim);
  m_layout = &add<Layout>("BattleWinLayer.csb");
  m_layout->get<Text>("needMoney_Text").setText(fmt::format("{}黄金", TurnPaidCard::kGoldPrice));
  m_layout->get("Button_getReward").onTap([this] { leave(); });
  if (const int sold = tools().soldForRoom(); sold > 0) {
    auto& note = m_layout->get<Text>("Text_soldSilver");
    note.setText(fmt::format("背包已满，装不下的战利品已换成{}银币", sold));
    note.setVisible(true);
  }

  m_freeRow = &add<CardRow>(*m_layout, kFreeNames, tools().goodsTable().front());
  m_freeRow->onPick = [this](int position) {
    m_freeRow->playTapEffect(position, kFreeTapSpeed);
    turnFreeCard(position);
  };
  m_paidRow = &add<CardRow>(*m_layout, kPaidNames, tools().goodsTable().back());
  m_paidRow->onPick = [this](int position) { buyCard(position); };

  showTitle();
  performWithDelay(
      *this, [this] { startCountDown(); }, kCountDownStart);
}

void BattleWinLayer::showTitle() {
  playLoop(m_layout->get<Layout>("ProjectNode_LightCircle"));
  m_layout->timeline().onFrameEvent([this](const std::string& event) {
    if (event == "VictoryOver") deal();
  });
  m_layout->timeline().play();
}

void BattleWinLayer::deal() {
  for (const char* name : {"ProjectNode_LightLine", "ProjectNode_StarEffect"})
    playLoop(m_layout->get<Layout>(name));
  for (const char* name : {"Image_title1Bg", "Image_title2Bg"}) m_layout->get(name).setVisible(true);
  m_freeRow->deal();
  m_paidRow->deal();
}

void BattleWinLayer::startCountDown() {
  for (const char* name : {"Text_rewardTime", "rewardTip_Text"}) m_layout->get(name).setVisible(true);
  showTime();
  m_timer = schedule(
      *this, [this] { countDown(); }, 1);
}

void BattleWinLayer::showTime() {
  m_layout->get<Text>("Text_rewardTime").setText(fmt::format("{}秒后", m_time));
}

// At zero there are three cases. If the free card has turned, leave now. If it is chosen but still
// turning, do nothing, as the callback in turnFreeCard will leave. If none is chosen, turn one at
// random, which ends in that same callback.
void BattleWinLayer::countDown() {
  --m_time;
  showTime();
  if (m_time > 0) return;
  stopAction(m_timer);
  if (m_freeRow->isTurned()) return leave();
  if (!m_isFanPai) turnFreeCard(Director::getInstance().random().upTo(CardRow::kCards));
}

void BattleWinLayer::turnFreeCard(int position) {
  // Set when the turn starts, so that a timer running out during it does not turn a second card.
  m_isFanPai = true;
  m_freeRow->turn(position, tools().BattleDropTable().front().value(), [this] {
    m_layout->get("Button_getReward").setVisible(true);
    m_layout->get<Text>("rewardTip_Text").setText("自动返回营地");
    // With 4 s left, the timer still does the leaving. At 0 it has stopped, so this callback has
    // to.
    if (m_time == 0)
      performWithDelay(
          *this, [this] { leave(); }, kLastLook);
  });
}

void BattleWinLayer::buyCard(int position) {
  // The reply may come after the player has left, hence the Handle. The award is read on the
  // reply, not at the tap.
  BattleReport::GameOverFanPaiSendHttp([row = Handle(m_paidRow), position] {
    if (!row) return;
    row->playTapEffect(position, 1);
    row->turn(position, tools().BattleDropTable().back().value());
  });
}

void BattleWinLayer::leave() {
  removeFromParent();
  openIndexScene();
}

}  // namespace dusk
