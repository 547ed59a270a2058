#include "bench/Measures.h"
#include "bench/Samples.h"
#include "pilot/ScratchDir.h"
#include "rules/Defaults.h"
#include "server/dispatch/Dispatcher.h"
#include "server/world/Calendar.h"

namespace dusk::bench {

// A week of the town's life, bots only, on a clock that moves an hour at a time. Each turn holds the server's
// lock alone, so the slowest of them is the longest that a request waits for the town.
Figures measureTown() {
  const pilot::ScratchDir folder;
  std::int64_t now = server::Calendar::parse("2025-03-05 09:00");
  server::Dispatcher town(server::ServerOptions{.dataDir = folder.path(),
                                                .tablesDir = contentBesideProgram() / "src/json",
                                                .now = [&] { return now; },
                                                .seed = 1});
  Samples turns;
  const double week = millisecondsOf([&] {
    for (const std::int64_t end = now + 7 * server::Calendar::kDay; now <= end; now += 3600) {
      for (bool caughtUp = false; !caughtUp;) turns.add(millisecondsOf([&] { caughtUp = town.runTown(1); }));
    }
  });
  return {{"town week s", week / 1000, 30},
          {"town turn ms", turns.percentile(99), 10},
          {"town slowest ms", turns.most(), 50}};
}

}  // namespace dusk::bench
