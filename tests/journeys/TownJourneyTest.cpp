#include "core/state/ServerClock.h"
#include "engine/scene/Director.h"
#include "journeys/BackpackJourney.h"
#include "player/items/DisplayTexts.h"
#include "server/model/NewCharacter.h"
#include "server/storage/Store.h"

namespace dusk::test {
namespace {

class TownJourney : public BackpackJourney {
 protected:
  // The names over the other players who walk the street.
  static std::vector<std::string> passersBy() {
    std::vector<std::string> names;
    const std::function<void(Node&)> visit = [&](Node& node) {
      Node* head = node.name() == "passerby" ? node.childByName("head") : nullptr;
      if (Node* label = head ? head->childByName("walkerName") : nullptr)
        names.push_back(pilot::textOf(*label));
      for (Node* child : node.children()) visit(*child);
    };
    visit(*Director::getInstance().runningScene());
    return names;
  }
};

// A second real account of the world is among the passers-by, as the seeded players are, and the new
// player's mail holds a welcome.
TEST_F(TownJourney, TheStreetHasTheTownAndAnotherRealPlayerAndTheMailAWelcome) {
  pilot().game().server()->edit("neighbour", [](server::Call& call) {
    server::rename(call, call.uid(), "隔壁的真人");
    call.player().raiseTo(kLeadHero, 15);
  });
  enterHub(20, [](server::Call&) {});
  play("wait 3");
  const std::vector<std::string> names = passersBy();
  EXPECT_GE(names.size(), 8u);
  EXPECT_THAT(names, testing::Contains("Lv.15 隔壁的真人"));

  tap("Button_mail");
  EXPECT_TRUE(sees("\"欢迎来到暮色防线\""));
}

// The pilot moves the server's clock and the client's view of it together.
TEST_F(TownJourney, TheClockMovesOnTheServerAndInTheClient) {
  enterHub(20, [](server::Call&) {});
  const std::int64_t before = pilot().game().server()->now();
  play("clock +26h");
  EXPECT_GE(pilot().game().server()->now(), before + 26 * 3600);
  EXPECT_EQ(play("clock 2025-03-31 21:59"),
            wire::Value(wire::Value::Object{{"ok", true}, {"time", "2025-03-31 21:59"}}));
  EXPECT_EQ(ServerClock::getInstance().now() / 60, pilot().game().server()->now() / 60);
  EXPECT_EQ(DataHelper::getYear_Month_Day(ServerClock::getInstance().now()).day, "31");
  play("clock +3h");
  EXPECT_EQ(DataHelper::getYear_Month_Day(ServerClock::getInstance().now()).month, "04");
}

}  // namespace
}  // namespace dusk::test
