/*
 * Runs the wiring of each topic in a fixed order. Topics that share a signal connect in that
 * order: wireWindow and wireGuides both listen to sceneSwitched, and the window comes first.
 */
#include "app/wiring/Wiring.h"

#include "app/wiring/Topics.h"

namespace dusk {

void wireAll(Game& game) {
  wireBattle(game);
  wireEngine(game);
  wireWindow(game);
  wireLogin(game);
  wireGuides(game);
  wirePlayer(game);
  wireHub(game);
  wireBackpack(game);
  wireSkills(game);
  wireTitles(game);
  wireArsenal(game);
  wireVehicles(game);
  wireForge(game);
  wireParts(game);
  wireShop(game);
  wireTasks(game);
  wireDaily(game);
  wireFriends(game);
  wireMail(game);
  wireBoards(game);
  wireChat(game);
  wireArmy(game);
  wirePvp(game);
  wireArenaResult(game);
  wireCamp(game);
  wireDialogs(game);
  wireKeys(game);
}

}  // namespace dusk
