#include <gtest/gtest.h>

#include "server/dispatch/Dispatcher.h"
#include "server/storage/Store.h"
#include "server/world/Calendar.h"
#include "server/world/TownRecords.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

// A town of seeded players only, left to itself for a week on a clock that moves `step` seconds at a time.
std::string weekOfTown(const TempDir& folder, std::int64_t step) {
  std::int64_t now = server::Calendar::parse("2025-03-05 09:00");
  {
    server::Dispatcher town(server::ServerOptions{.dataDir = folder.path(),
                                                  .tablesDir = contentDir() / "src/json",
                                                  .now = [&] { return now; },
                                                  .seed = 1,
                                                  .townSeed = 99});
    const std::int64_t end = now + 7 * server::Calendar::kDay;
    for (bool last = false; !last; now = std::min(now + step, end)) {
      last = now == end;
      while (!town.runTown()) {
      }
    }
  }
  server::Store store(folder.path());
  std::string fingerprint;
  for (const int world : {1, 2}) {
    fingerprint += store.worldRecord(world, server::Armies::kRecord).value_or("");
    for (const int uid : store.rivals(world)) {
      for (const char* kind : {"character", "career", "campaign", "arena", "mailbox"})
        fingerprint += store.record(uid, kind).value_or("-");
    }
  }
  return fingerprint;
}

// However often the server looks at the clock.
TEST(TownWeek, TheSameSeedAndClockGiveTheSameTown) {
  const TempDir first, second;
  const std::string town = weekOfTown(first, 3600);
  const std::string other = weekOfTown(second, 5 * 3600 + 17);
  EXPECT_EQ(other, town);

  // And the town did live: levels rose and the season closed with its prizes.
  server::Store store(first.path());
  EXPECT_NE(town.find("竞技场赛季奖励"), std::string::npos);
  EXPECT_NE(store.record(store.rivals(1).front(), "campaign"), std::nullopt);
}

}  // namespace
}  // namespace dusk::test
