/*
 * Checks two data models of the friend screens with records built in place, without a login or a
 * server. One test feeds friend rows, flower records and a count of used flowers to a parser and
 * reads back the sorted and converted results. The other turns a profile's equipment into slots
 * and reads their state, level and goods.
 */
#include <gmock/gmock.h>

#include "screens/friend/FriendLayerDataParser.h"
#include "screens/friend/ProfileSlots.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using State = ProfileSlots::State;

TEST(FriendLists, RowsGoByPowerThenLevelAndFlowerRecordsAreSeenFromThePlayersSide) {
  FriendLayerDataParser data;
  // Power 900 puts 2 in front; 1 and 3 tie at 500, so level 40 goes before level 10.
  data.parserFriendArray({{1, "a", 10, 500}, {2, "b", 30, 900}, {3, "c", 40, 500}});
  std::vector<int> order;
  for (const FriendRecord& row : data.getFriendArray()) order.push_back(row.Uid);
  EXPECT_THAT(order, ElementsAre(2, 3, 1));

  data.parserGivenRecordArray({{kFlowersReceived, "old", 1, 100}, {kFlowersGiven, "new", 2, 300}});
  const auto& records = data.getGivenRecordArray();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Name, "new") << "newest first";
  EXPECT_EQ(records[0].Ty, 0) << "a gift by the player takes the first sentence";
  EXPECT_EQ(records[1].Ty, 1);

  // Five flowers can be given in all: 3 used leave 2, and 7 used stop at 0 instead of going to -2.
  for (const auto& [used, left] : {std::pair(0, 5), std::pair(3, 2), std::pair(5, 0), std::pair(7, 0)}) {
    data.parserFlowerNum(used);
    EXPECT_EQ(data.getFlowerNum(), left) << used << " used";
  }
}

// Two guns of one kind stand in slots 1 and 3; each shows its own level and parts.
TEST(ProfileSlotsTest, EachSlotShowsTheGoodsAtItsOwnPosition) {
  constexpr int kRifle = 2101, kHelmet = 1101, kFashion = 1501;
  PlayerProfile profile;
  // Names the open weapon positions. 102 is open but has no goods, so it is Empty; the three slots
  // not named are Locked.
  profile.Hero.WeaponPosi = "101,102,103";
  profile.Equips = {{2, 101, kRifle, 5, "{\"1\":301}"},
                    {2, 103, kRifle, 9, ""},
                    {1, 1, kHelmet, 7, ""},
                    {1, 5, kFashion, 1, ""},
                    {1, 9, kHelmet, 1, ""}};  // no such slot
  const ProfileSlots slots = ProfileSlots::from(profile);

  std::vector<State> states;
  for (const ProfileSlots::Slot& slot : slots.weapons) states.push_back(slot.state);
  EXPECT_THAT(states, ElementsAre(State::Filled, State::Empty, State::Filled, State::Locked, State::Locked,
                                  State::Locked));
  EXPECT_EQ(slots.weapons[0].level, 5);
  EXPECT_TRUE(slots.weapons[0].hasParts);
  EXPECT_EQ(slots.weapons[2].level, 9);
  EXPECT_FALSE(slots.weapons[2].hasParts);
  EXPECT_EQ(slots.clothing[0].item, ItemId{kHelmet});
  EXPECT_EQ(slots.clothing[1].state, State::Empty);

  // The weapon leads, then come the five clothing positions in order, where an empty one keeps its
  // place as a blank id.
  EXPECT_THAT(slots.figureGoods(),
              ElementsAre(ItemId{kRifle}, ItemId{kHelmet}, ItemId{}, ItemId{}, ItemId{}, ItemId{kFashion}));
  // Without a weapon its entry is left out, not blanked, so five entries remain instead of six.
  EXPECT_THAT(ProfileSlots::from({}).figureGoods(),
              ElementsAre(ItemId{}, ItemId{}, ItemId{}, ItemId{}, ItemId{}))
      << "unarmed and undressed";
}

}  // namespace
}  // namespace dusk::test
