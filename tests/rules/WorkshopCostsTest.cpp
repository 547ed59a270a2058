#include <gmock/gmock.h>

#include "rules/formulas/WorkshopCosts.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

using WorkshopCosts::PartStack;
using enum COMPONENT_TYPE;

constexpr ItemId kBullet1{41001001}, kBullet2{41002002}, kBullet3{41003003};
constexpr ItemId kSight1{46001001}, kSight2{46002002};

class CompoundAllTest : public testing::Test {
 protected:
  CompoundAllTest() {
    tables.Component = RowList<ComponentRow>({{kBullet1, kBullet2, 9},
                                              {kBullet2, kBullet3, 9},
                                              {kBullet3, ItemId{-1}, 9},
                                              {kSight1, kSight2, 20}});
  }

  WorkshopCosts::CompoundAll upTo(int level, std::vector<PartStack> stacks) const {
    return WorkshopCosts::compoundAll(tables, stacks, level);
  }

  JsonMgr tables{""};
};

// What one level makes counts at the next, whether or not that level had a stack of its own.
TEST_F(CompoundAllTest, CascadesUpwardInOnePass) {
  const std::vector<PartStack> bag{{BULLET, 1, kBullet1, 10}, {BULLET, 2, kBullet2, 1}};
  const auto toThree = upTo(3, bag);
  EXPECT_EQ(toThree.silver, 27 + 9);
  EXPECT_THAT(toThree.counts,
              testing::UnorderedElementsAre(testing::Pair(kBullet1, 1), testing::Pair(kBullet2, 1),
                                            testing::Pair(kBullet3, 1)));
  EXPECT_EQ(upTo(2, bag).silver, 27);
  EXPECT_EQ(upTo(3, {{BULLET, 1, kBullet1, 9}}).silver, 27 + 9);
}

TEST_F(CompoundAllTest, KindsAddUpAndShortOrEndlessLevelsCostNothing) {
  EXPECT_EQ(upTo(3, {{BULLET, 1, kBullet1, 3}, {GUNSIGHT, 1, kSight1, 7}}).silver, 9 + 2 * 20);
  EXPECT_EQ(upTo(3, {{BULLET, 1, kBullet1, 2}, {BULLET, 2, kBullet2, 2}}).silver, 0);
  EXPECT_EQ(upTo(1, {{BULLET, 1, kBullet1, 30}}).silver, 0);
  // The top of a chain and an item without a row stay where they are.
  EXPECT_EQ(upTo(5, {{BULLET, 3, kBullet3, 30}, {LOADER, 1, ItemId{44001001}, 30}}).silver, 0);
  // Only the first stack of a kind and level counts.
  EXPECT_EQ(upTo(2, {{BULLET, 1, kBullet1, 3}, {BULLET, 1, kBullet1, 30}}).silver, 9);
}

TEST(WorkshopCapTest, AnItemAtOrBeyondItsCapCannotGrow) {
  EXPECT_FALSE(WorkshopCosts::isAtCap(5, 4, 2));
  EXPECT_TRUE(WorkshopCosts::isAtCap(6, 4, 2));
  EXPECT_TRUE(WorkshopCosts::isAtCap(9, 0, 1));  // a vehicle that grew elsewhere
}

}  // namespace
}  // namespace dusk
