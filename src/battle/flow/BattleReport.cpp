/*
 * Sends the server a battle's reports and purchases and writes the answers into the player's data.
 * The final result goes out once: Status becomes ResultSent on sending, and later reports and
 * revivals see that and return. Used items leave the pack before the answer comes and are put back
 * after a refusal, whereas awards and balances are taken from the reply. Arena reports and
 * revivals are bound to the battle scene; the other requests are not, and GameOverSendHttp()
 * therefore gives its callbacks copies of what they need.
 */
#include "battle/flow/BattleReport.h"

#include "battle/flow/BattleResultLoading.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/BattleUpcalls.h"
#include "battle/hero/Hero.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/BattleLoop.h"
#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "player/DataHelper.h"
#include "player/OtherPlayMgr.h"
#include "player/PlayMgr.h"

namespace dusk::BattleReport {
namespace {

constexpr Seconds kReadingTime = 1.5;

// The values index the battle's drop table: row 0 holds the free award and row 1 the paid one.
enum CardRow { kFreeCard, kPaidCard };

// Reads the period's counters without clearing them. After a refusal they go into the next report
// as well, since only an accepted interim report reaches resetDataEquip().
ReportBattle describePeriod(GameResult result) {
  GameTools& tools = GameTools::getInstance();
  const BattlePeriod& period = tools.period();
  ReportBattle report{
      .Id = tools.getGameData()->CopyId,
      .IfWin = static_cast<int>(result),
      .ZomdieNum = tools.getZomDieNum(),
      .Move = static_cast<int>(FileHelper::Config().DirControl),
      .Shoot = static_cast<int>(FileHelper::Config().ShootType),
      .ZomBoss = GameMgr::unSecretVal(period.ZomBoss),
      .FinishType = result == GameResult::Undecided ? ReportBattle::kInterim : ReportBattle::kFinal,
  };
  for (const auto& [item, count] : period.getPropIdData) report.List.push_back({item, count});
  for (const BattleHeroRecord& hero : tools.getBattleData()->heros) {
    // Heroes without experience are left out of the report, as are items without a use further
    // down.
    if (const int exp = tools.getGameGetExp(hero.Id); exp > 0) report.Heros.push_back({hero.Id, exp});
  }
  for (const auto& [item, count] : period.usePropNum) {
    if (count > 0) report.UseList.push_back({item, count});
  }
  return report;
}

// Answers the stacks as they were, for a report that is refused.
std::vector<DataHelper::OwnedAmount> takeFromPack(const std::vector<ItemCount>& used) {
  std::vector<DataHelper::OwnedAmount> before;
  for (const ItemCount& use : used) {
    const auto stack = DataHelper::getGoodsInfoByItemId(use.ItemId);
    // An item that is not in the pack is skipped here, and so is not put back after a refusal
    // either.
    if (!stack) continue;
    // Saved before the change below. With 2 in the stack and 3 used, the pack goes to 0 and a
    // refusal brings back 2.
    before.push_back(*stack);
    PlayMgr::getInstance().updatePackNum(stack->Id, std::max(stack->Num - use.Num, 0));
  }
  return before;
}

void storeProgress(const StageRecord& stage) {
  PlayMgr& player = PlayMgr::getInstance();
  if (stage.Step != BattleEntry::Campaign) {
    // A task may be played on a stage of the campaign. Whether that counts is for the server to say.
    if (stage.Zid > 0) player.PointList.reset();
    return;
  }
  const PointRecord* earlier = player.findPoint(stage.City, stage.Chapter, stage.Gid, stage.Mode);
  // A worse replay does not lower what was reached: level 2 on a point stored with 3 stores 3
  // again.
  const int level = std::max(stage.Level, earlier ? earlier->Level : 0);
  player.updatePointData({stage.City, stage.Chapter, stage.Gid, stage.Mode, level});
}

void keepAward(CardRow row, const ItemCount& award) {
  GameTools::getInstance().BattleDropTable()[row] = DropItem{award.ItemId, award.Num};
}

void takeReply(const ReportBattle::Reply& reply, const StageRecord& stage, GameResult result) {
  Data& data = Data::getInstance();
  data.setUserData(reply.User);
  PlayMgr::getInstance().addPackTable(reply.Item);
  PlayMgr::getInstance().updateHeroTable(reply.Heros);
  GameTools::getInstance().soldForRoom() += reply.Sold.value_or(0);
  // An interim report ends here, with a new period. Award, progress and last result belong to the
  // final report.
  if (result == GameResult::Undecided) return GameTools::getInstance().resetDataEquip();

  if (reply.Award) keepAward(kFreeCard, *reply.Award);
  if (result == GameResult::Won) storeProgress(stage);
  if (!data.LastPointList) data.LastPointList.emplace();
  // Stored for a defeat as well as a win, unlike the progress above.
  data.LastPointList->IsResult = static_cast<int>(result);
}

// Takes one card off on this side, because reLive() reads only the gold from the reply. A missing
// or empty stack stays as it is.
void takeReviveCard(int heroId) {
  PlayMgr& player = PlayMgr::getInstance();
  const auto stack = DataHelper::getGoodsInfoByItemId(reviveCardOf(heroId));
  if (stack && stack->Num > 0) player.subPackNum(stack->Id);
}

void reviveUnit(int heroId) {
  const GameTools& tools = GameTools::getInstance();
  if (heroId != kLeadHero) return tools.reviveFriend(heroId);
  if (Hero* hero = tools.getHero()) hero->revive();
}

}  // namespace

bool isResultSent() { return Data::getInstance().Status == GameStatus::ResultSent; }

void GameOverSendHttp(GameResult result, std::function<void(bool accepted)> onAnswer) {
  GameTools& tools = GameTools::getInstance();
  if (isResultSent() || !tools.getBattleData()) return;
  const bool isFinal = result != GameResult::Undecided;
  // The loop stops before the period is described, so that it adds nothing to the counters once
  // the final report has been built.
  if (isFinal && tools.getGameLoop()) tools.getGameLoop()->stop();

  const ReportBattle report = describePeriod(result);
  const auto stacksBefore = takeFromPack(report.UseList);
  // Set on sending and not on the answer, so a second result that comes up in between is turned
  // away at the top. BattleBackpack, the interim status, does not block later reports.
  Data::getInstance().Status = isFinal ? GameStatus::ResultSent : GameStatus::BattleBackpack;
  // The stage is copied now, since openIndexScene() may have destroyed the battle's data by the
  // time the answer comes.
  const auto accepted = [result, onAnswer, stage = *tools.getGameData()](const ReportBattle::Reply& reply) {
    takeReply(reply, stage, result);
    if (onAnswer) onAnswer(true);
  };
  const auto refused = [onAnswer, stacksBefore](const ReplyEnvelope&) {
    // Sets the saved amounts instead of adding the used ones, which stays right where the
    // deduction was cut off at 0.
    for (const auto& stack : stacksBefore) PlayMgr::getInstance().updatePackNum(stack.Id, stack.Num);
    if (onAnswer) onAnswer(false);
  };
  socketInit::create(report, accepted, refused);
  if (isFinal) TaskMgr::getInstance().sendHttp();
}

void GameOverFanPaiSendHttp(std::function<void()> onDone) {
  const TurnPaidCard request{GameTools::getInstance().getGameData()->CopyId};
  socketInit::create(request, [onDone = std::move(onDone)](const TurnPaidCard::Reply& reply) {
    Data::getInstance().setUserData(reply);
    PlayMgr::getInstance().addPackTable(reply.Item);
    keepAward(kPaidCard, reply.Award);
    // Comes last, so that the caller finds the paid award already in the drop table.
    onDone();
  });
}

void leaveAfterToast() {
  // Without a battle scene there is nothing to leave, and no return is scheduled.
  if (const BattleScene* battle = BattleScene::getLayer()) {
    performWithDelay(battle->scene(), openIndexScene, kReadingTime);
  }
}

void PvpGameOverHttp(GameResult result) {
  BattleScene* battle = BattleScene::getLayer();
  if (isResultSent() || !battle) return;
  // As with the other final report, this is set before the answer, so the arena result goes out
  // once.
  Data::getInstance().Status = GameStatus::ResultSent;
  const auto& sides = OtherPlayMgr::getInstance().getPvpGameOverData();
  // If no opponent is stored, the report still goes out, with 0 as the Uid.
  const ReportArena report{sides ? sides->otherData.Uid : 0, static_cast<int>(result)};
  socketInit::create(report, *battle,
                     {.view =
                          [report](const ReportArena::Reply& reply) {
                            battleUpcalls().arenaDecided.emit(report.Result, reply);
                          },
                      // The toast tells why; the opponent goes, so that the next fight starts from none.
                      .failed =
                          [](const ReplyEnvelope&) {
                            OtherPlayMgr::destoryInstance();
                            leaveAfterToast();
                          }});
}

void reLive(int heroId, RevivePayment payment, std::function<void()> onOk, std::function<void()> onRefused) {
  const BattleScene* battle = BattleScene::getLayer();
  if (isResultSent() || !battle) return;
  // Touches only the player's data, while the next callback changes the battle's units. Keep the
  // two apart, as they are handed over separately as model and view.
  const auto pay = [heroId, payment](const Revive::Reply& reply) {
    Data::getInstance().setUserData(Balances{.Gold = reply.Gold});
    if (payment == RevivePayment::Card) takeReviveCard(heroId);
  };
  const auto revive = [heroId, onOk = std::move(onOk)](const Revive::Reply&) {
    reviveUnit(heroId);
    if (onOk) onOk();
  };
  const auto refused = [onRefused = std::move(onRefused)](const ReplyEnvelope&) {
    if (onRefused) onRefused();
  };
  socketInit::create(Revive{heroId, payment}, *battle, {.model = pay, .view = revive, .failed = refused});
}

}  // namespace dusk::BattleReport
