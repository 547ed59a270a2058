/*
 * Takes a test from a prepared account into a battle and out again, partly by taps and partly by
 * acting on the game's objects and the server's records. arrive() changes the account before the
 * login, so that the game loads the changed data. clearField() has to come before leaveByExit(),
 * which needs the door.
 */
#include "BattleJourney.h"

#include "battle/flow/BattleResultLoading.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "server/Server.h"
#include "server/model/BattleRecords.h"

namespace dusk::test {

void BattleJourney::arrive(int level, const std::function<void(server::Call&)>& change) {
  play("account " + std::to_string(level));
  if (change) editAccount(change);
  login();
}

void BattleJourney::loginAgain() {
  launch();
  login();
}

void BattleJourney::login() {
  play({"until Button_login", "wait 1"});
  if (sees("hadKnow_Button")) play({"tap hadKnow_Button", "wait 0.5"});
  play("tap Button_login");
  awaitHub();
}

void BattleJourney::editAccount(const std::function<void(server::Call&)>& change) {
  pilot().game().server()->edit(options.build.desktopAccount, change);
}

void BattleJourney::await(const std::function<bool()>& condition, Seconds limit) {
  // The exception ends the whole test, since later steps would act on a state that was not
  // reached.
  if (!pilot().waitUntil(condition, limit)) throw std::runtime_error("waited in vain");
}

void BattleJourney::awaitHub() {
  await([] { return status() == GameStatus::Hub; });
  // The status can already say Hub while the loading screen still covers it.
  await([this] { return !sees("LoadingLayer"); });
  play("wait 0.5");
}

void BattleJourney::forgetBattle() {
  editAccount([](server::Call& call) { call.record<server::LastBattle>() = {}; });
}

void BattleJourney::killMonsters() {
  for (MonsterBase* monster : MonsterFactory::getInstance().getMonsters()) monster->dead();
}

void BattleJourney::clearField() {
  // Killing is repeated at each poll, because new waves arrive until the door opens.
  await(
      [this] {
        killMonsters();
        return tools().map().door() != nullptr;
      },
      120);
}

void BattleJourney::leaveByExit() {
  hero().setPositionWithBody(tools().map().getDoorPos() + Vec2{0, hero().config.bodyH / 2});
  await([] { return status() == GameStatus::ResultSent; });
  play("wait 0.1");
}

}  // namespace dusk::test
