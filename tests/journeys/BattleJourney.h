#pragma once

#include <functional>

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/state/Data.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/wire/Codec.h"
#include "server/dispatch/Call.h"
#include "support/JourneyTest.h"

namespace dusk::test {

// A journey that goes into battles, with short cuts past the fighting where that is not what it is about.
class BattleJourney : public JourneyTest {
 protected:
  // Gives the account a level and fitting gear, changes it further, and logs it in.
  void arrive(int level = 10, const std::function<void(server::Call&)>& change = {});
  // Starts the game anew, and goes to the hub.
  void loginAgain();
  void editAccount(const std::function<void(server::Call&)>& change);

  // Throws if it does not come true in time.
  void await(const std::function<bool()>& condition, Seconds limit = 30);
  void awaitHub();
  // Has the server forget the running battle, so that it refuses its reports.
  void forgetBattle();

  void killMonsters();
  // Kills every monster as it comes, until the exit opens.
  void clearField();
  // Puts the hero into the open exit, and waits until the result is answered.
  void leaveByExit();
  void pause() { play({"tap Button_Pause", "wait 0.3"}); }

  // The parameters of the commands of that number, oldest first.
  template <Command C>
  std::vector<C> requests() {
    std::vector<C> all;
    for (const pilot::SentCommand& one : sent(C::kCommand)) all.push_back(wire::decode<C>(one.request.p));
    return all;
  }
  // The last reply to one.
  template <Command C>
  typename C::Reply reply() {
    const auto all = sent(C::kCommand);
    return wire::decode<typename C::Reply>(all.at(all.size() - 1).reply.value().P);
  }

  static GameTools& tools() { return GameTools::getInstance(); }
  static Hero& hero() { return *tools().getHero(); }
  static GameStatus status() { return Data::getInstance().Status; }

 private:
  void login();
};

}  // namespace dusk::test
