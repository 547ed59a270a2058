/*
 * Feeds PlayMgr from the reply to entering the game and keeps it up to date afterwards. The reply
 * is taken in three separate steps, each with its own signal, so the sender decides their order. A
 * clock signal ages the goods.
 */
#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "core/state/Data.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

void takeNoticeStates(const EnterGameReply& reply) { PlayMgr::getInstance().updateState(reply.NoticeStste); }

void takePack(const EnterGameReply& reply) { PlayMgr::getInstance().setPackData(reply.Pack); }

void takeHeroesAndTasks(const EnterGameReply& reply) {
  PlayMgr::getInstance().setHeroData(reply.Heros);
  PlayMgr::getInstance().setTaskData(reply.Task);
}

void recomputePower() {
  PlayMgr::getInstance().calAllWeaponMilPower();
  PlayMgr::getInstance().updateAllHeroMilPower();
}

void countDown(int secondsAway) {
  // The argument counts the seconds missed besides the one that has just passed: 0 ages the goods
  // by 1, and 59 by 60.
  PlayMgr::getInstance().ageGoods(secondsAway + 1);
  Data::getInstance().followPayment();
  // A hero keeps its gear to the end of the battle in which it runs out.
  if (Data::getInstance().Status == GameStatus::Hub) PlayMgr::getInstance().takeOffExpiredGoods();
}

}  // namespace

void wirePlayer(Game& game) {
  upcalls().takeNoticeStates.connect(game, takeNoticeStates);
  upcalls().takePack.connect(game, takePack);
  upcalls().takeHeroesAndTasks.connect(game, takeHeroesAndTasks);
  upcalls().powerBonusChanged.connect(game, recomputePower);
  upcalls().secondPassed.connect(game, countDown);
}

}  // namespace dusk
