/*
 * Checks that the rewards of a mail are read in the same order from a JSON list and from an object
 * with positions as keys, and that other JSON is refused.
 */
#include <gmock/gmock.h>

#include "rules/protocol/MailRewards.h"

namespace dusk {

// Stands in dusk itself so that the matchers find it through the argument's namespace.
bool operator==(const MailAttachment& a, const MailAttachment& b) {
  return a.ItemId == b.ItemId && a.Num == b.Num;
}

namespace test {
namespace {

using testing::ElementsAre;

TEST(MailRewards, AListAndATableByPositionReadAlikeAndNumbersMayBeText) {
  const MailAttachment silver{ItemId{-1}, 500}, rifle{ItemId{2101}, 1};
  EXPECT_THAT(parseMailRewards(R"([{"ItemId":-1,"Num":500},{"ItemId":2101,"Num":1}])"),
              ElementsAre(silver, rifle));
  // The position decides the order, not the place in the text: "2" is written first here.
  EXPECT_THAT(parseMailRewards(R"({"2":{"ItemId":"2101","Num":"1"},"1":{"ItemId":-1,"Num":500}})"),
              ElementsAre(silver, rifle));
  EXPECT_THAT(parseMailRewards(R"({"1":{"ItemId":-1,"Num":500},"3":{"ItemId":2101,"Num":1}})"),
              ElementsAre(silver))
      << "up to the first missing position";
  EXPECT_TRUE(parseMailRewards("").empty());
  for (const char* bad : {"{", "7", R"("text")"}) EXPECT_THROW(parseMailRewards(bad), wire::Error) << bad;
}

}  // namespace
}  // namespace test
}  // namespace dusk
