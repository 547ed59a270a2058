// The hub's exchange with the server, and the pop-ups that it brings.
#include <fmt/format.h>

#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "hub/scene/IndexHelper.h"
#include "hub/scene/IndexScene.h"
#include "hub/scene/IndexState.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Hub.h"
#include "rules/tables/StandingRows.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk {
namespace {

constexpr Seconds kPopUpDelay = 0.1;
// By the `Property` columns of a title, from 1.
constexpr std::array kPropertyNames{"生命", "伤害", "生命回复", "头部防御", "Exp获取"};

SyncHub powerReport() {
  PlayMgr& player = PlayMgr::getInstance();
  SyncHub report{.Capa = player.getPlayerMilPower(),
                 .Hp = player.getPlayerHp(),
                 .GgId = Data::getInstance().NoticesScrollId};
  for (const auto& [kind, weapon] : player.getIndexMaxMilPower()) {
    report.Items.push_back({weapon.ItemId, GameMgr::unSecretVal(weapon.Capa)});
  }
  return report;
}

// The order matters: balances and state are stored first, because the refreshes after them read
// the stored values. `IndexState::updateState` may also set the title that `updateWidgetLayer`
// announces a moment later.
void takeNews(const SyncHub::Reply& reply) {
  Data::getInstance().setUserData(Balances{reply.Coin, reply.Gold, reply.Score});
  PlayMgr::getInstance().updateState(reply);
  IndexState::updateState();
  IndexHelper::updateMoney();
  IndexHelper::updateUserZhanLi();
  auto& achievements = NoticLayerWidgetMgr::getInstance().getAchievementIdArray();
  // Ids are appended, since those of an earlier reply may still be waiting for a guide to end.
  achievements.insert(achievements.end(), reply.Achieve.begin(), reply.Achieve.end());
  if (!reply.GgList.empty()) IndexHelper::getScrollNotice(reply.GgList);
}

void createGetTitleNotic(int titleId) {
  const TitleRow* title = DataJsonHelper::getTitleInfoListById(titleId);
  if (!title) return;
  Paragraph lines;
  const auto addLine = [&](int property, auto percent) {
    // Columns count from 1, so property 2 takes the name at index 1, while 0 or 6 adds no line.
    if (property < 1 || property > std::ssize(kPropertyNames)) return;
    lines.push_back({fmt::format("{}：+{}%", kPropertyNames[property - 1], percent)});
  };
  addLine(title->Property1, title->Percent1);
  addLine(title->Property2, title->Percent2);
  NoticLayerWidget::createTitleAchieve(fmt::format("bigtitle_{}.png", titleId), lines);
}

}  // namespace

void IndexScene::sendMilPower() {
  // The hub may be gone when the answer arrives, so it is held by a handle. The news is taken in
  // either case, as it belongs to the player's state and not to this hub.
  socketInit::create(powerReport(), [hub = Handle(getLayer())](const SyncHub::Reply& reply) {
    takeNews(reply);
    performWithDelay(
        hub.get(), [hub] { hub->updateWidgetLayer(); }, kPopUpDelay);
  });
}

void IndexScene::updateWidgetLayer() {
  NoticLayerWidgetMgr& queue = NoticLayerWidgetMgr::getInstance();
  // Nothing is cleared on this path, so achievements and title wait for the next report's answer.
  if (queue.getIfNewGuideShowNow()) return;

  for (const std::string& text : queue.getAchievementIdArray()) {
    NoticLayerWidget::createAchievement({text, TextColor::green});
    // This makes `watch` ask for a tutorial check once the queued pop-ups are over.
    queue.setIfCheckGuideWhenOver(true);
  }
  queue.resetAchievementIdArray();

  if (const int title = queue.getTitleAchieveId(); title > 0) {
    createGetTitleNotic(title);
    // Zero means that no title waits; without the reset the next answer would show the same pop-up
    // again.
    queue.setTitleAchieveId(0);
    queue.setIfCheckGuideWhenOver(true);
  }
}

}  // namespace dusk
