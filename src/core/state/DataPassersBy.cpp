/*
 * Fills the hub's street. `setPasserbysData` gives each passer-by a random place once and stores
 * it; `getPasserbysData` then puts the player's hero in front of a random selection from that
 * list, so walkers keep their places between draws.
 */
#include <algorithm>

#include "core/global/Shuffle.h"
#include "core/state/Data.h"

namespace dusk {
namespace {

// The player walks at the street's front edge; the others walk further back and are drawn behind.
constexpr int kPlayerX = 200;
constexpr int kFrontY = 130;
constexpr int kStreetDepth = 10;
constexpr int kFrontOrder = 20;
constexpr int kLeftmostX = 220;
constexpr int kMiddleX = 1000;
constexpr int kRightmostX = 2000;

// From this many walkers on, a few of them stay at home.
constexpr int kCrowd = 14;
constexpr int kMostAbsent = 4;

HubWalker place(const Passerby& passerby, Random& random) {
  // The two ends are drawn on either side of the middle, so every span covers it and walkers
  // gather there rather than at the edges.
  const int from = random.between(kLeftmostX, kMiddleX);
  const int to = random.between(kMiddleX + 1, kRightmostX);
  const int x = random.between(from, to);
  // One depth sets both height and order: 4 gives y 134 and tag 16, behind the player's 20.
  const int depth = random.upTo(kStreetDepth);
  return {.Id = passerby.HeroId,
          .Name = passerby.Name,
          .Title = passerby.Title,
          .Lv = passerby.Lv,
          .Items = passerby.Items,
          .x = x,
          .y = kFrontY + depth,
          .tag = kFrontOrder - depth};
}

}  // namespace

void Data::setPasserbysData(const std::vector<Passerby>& passersBy) {
  PasserbysList.clear();
  for (const Passerby& passerby : passersBy) {
    PasserbysList.push_back(place(passerby, Director::getInstance().random()));
  }
}

std::vector<HubWalker> Data::getPasserbysData() {
  // Counts include the player: 5 stored give 6 walkers, 30 stored give 11 to 15.
  const int most = std::min(static_cast<int>(PasserbysList.size()), kCrowd) + 1;
  const int count = most < kCrowd ? most : Director::getInstance().random().between(most - kMostAbsent, most);

  std::vector<HubWalker> walkers{{.IsRole = true,
                                  .Name = userList.Name,
                                  .Title = userList.Title,
                                  .Lv = userList.Lv,
                                  .x = kPlayerX,
                                  .y = kFrontY,
                                  .tag = kFrontOrder}};
  shuffle(PasserbysList);
  // `count - 1` leaves out the player and never exceeds the list's size; an empty list adds
  // nobody.
  walkers.insert(walkers.end(), PasserbysList.begin(), PasserbysList.begin() + (count - 1));
  return walkers;
}

}  // namespace dusk
