#include "server/world/Calendar.h"

#include <gtest/gtest.h>

namespace dusk::server {
namespace {

Calendar at(const char* text) { return Calendar(Calendar::parse(text)); }

TEST(Calendar, ReadsGameTimeInItsOwnZone) {
  // 2025-03-08 13:59 in UTC+8 is 05:59 UTC.
  EXPECT_EQ(Calendar::parse("2025-03-08 13:59"), 1741413540);
  const Calendar::Local local = at("2025-03-08 13:59:30").local();
  EXPECT_EQ(local.year, 2025);
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.monthDay, 8);
  EXPECT_EQ(local.weekDay, 6);  // a Saturday
  EXPECT_EQ(local.hour, 13);
  EXPECT_EQ(local.minute, 59);
  EXPECT_EQ(local.second, 30);
  EXPECT_EQ(local.daysInMonth, 31);
  EXPECT_EQ(at("2024-02-10 00:00").local().daysInMonth, 29);
}

TEST(Calendar, RefusesWhatIsNoTime) {
  for (const char* text : {"", "2025-03-08", "2025-02-30 10:00", "2025-03-08 24:00", "2025-03-08 10:00 x"})
    EXPECT_THROW(Calendar::parse(text), std::invalid_argument) << text;
}

// Each period turns exactly at its boundary, and only there.
TEST(Calendar, PeriodsTurnAtTheirBoundaries) {
  struct Case {
    const char* before;
    const char* after;
    int (Calendar::*period)() const;
  };
  const Case cases[] = {
      {"2025-03-07 23:59:59", "2025-03-08 00:00", &Calendar::day},
      {"2025-03-09 23:59:59", "2025-03-10 00:00", &Calendar::week},  // Sunday night to Monday
      {"2025-03-08 13:59:59", "2025-03-08 14:00", &Calendar::armyWeek},
      {"2025-03-31 23:59:59", "2025-04-01 00:00", &Calendar::month},
      {"2024-12-31 23:59:59", "2025-01-01 00:00", &Calendar::month},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((at(c.after).*c.period)(), (at(c.before).*c.period)() + 1) << c.after;
    // A moment later inside the new period changes nothing more.
    EXPECT_EQ((at(c.after).*c.period)(), (Calendar(Calendar::parse(c.after) + 3600).*c.period)()) << c.after;
  }
  // A week holds seven days; the army's week runs from Saturday 14:00 to Saturday 14:00.
  EXPECT_EQ(at("2025-03-10 00:00").week(), at("2025-03-16 23:59").week());
  EXPECT_EQ(at("2025-03-08 14:00").armyWeek(), at("2025-03-15 13:59").armyWeek());
  EXPECT_EQ(at("2025-03-10 00:00").season(), at("2025-03-10 00:00").week());
}

TEST(Calendar, StartsOfPeriods) {
  const Calendar calendar = at("2025-03-12 18:30");  // a Wednesday
  EXPECT_EQ(calendar.startOfDay(), Calendar::parse("2025-03-12 00:00"));
  EXPECT_EQ(calendar.endOfDay(), Calendar::parse("2025-03-13 00:00"));
  EXPECT_EQ(calendar.startOfWeek(), Calendar::parse("2025-03-10 00:00"));
  EXPECT_EQ(calendar.startOfArmyWeek(), Calendar::parse("2025-03-08 14:00"));
  EXPECT_EQ(calendar.startOfMonth(), Calendar::parse("2025-03-01 00:00"));
  EXPECT_EQ(calendar.today(18), Calendar::parse("2025-03-12 18:00"));
  EXPECT_TRUE(calendar.within(18, 0, 20, 0));
  EXPECT_FALSE(at("2025-03-12 20:00").within(18, 0, 20, 0));
}

TEST(PeriodCount, BelongsToItsPeriod) {
  PeriodCount count;
  count.at(100) += 3;
  EXPECT_EQ(count.in(100), 3);
  EXPECT_EQ(count.in(101), 0);  // a new day reads nothing
  // A clock set back keeps what the later period used, so nothing is given twice.
  EXPECT_EQ(count.in(99), 3);
  count.at(99) += 1;
  EXPECT_EQ(count.in(100), 4);
  count.at(101) += 1;
  EXPECT_EQ(count.in(101), 1);
}

}  // namespace
}  // namespace dusk::server
