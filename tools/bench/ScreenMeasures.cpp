#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/Measures.h"
#include "bench/Run.h"
#include "bench/Samples.h"
#include "bench/TimedFrames.h"
#include "engine/base/Background.h"
#include "engine/scene/Director.h"
#include "hub/navigation/NavigationMgr.h"

namespace dusk::bench {
namespace {

constexpr int kOpeningFrames = 45;

// In a game of its own, so that no other screen has loaded anything for it. The first frame timed is the
// hub's last, which waits for the step that opens the screen.
std::vector<FrameTimes> openingFrames(FuncType screen) {
  Run run;
  run.enterHub(60);
  TimedFrames timed(run);
  // The window does not wait for the server or for decoding, as the pilot does.
  const auto step = [&] {
    timed.leaveOut(millisecondsOf([&] { run.pilot().director().background().settle(); }));
    run.pilot().step();
  };
  // The second is shown first, which starts the timing.
  for (int hub = 0; hub < 2; ++hub) timed.take(step);
  std::vector<FrameTimes> frames;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    const std::optional<FrameTimes> times = timed.take([&] {
      if (frame == 0) NavigationMgr::getInstance().jumpToLayer(screen);
      step();
    });
    if (times) frames.push_back(*times);
  }
  if (const std::optional<FrameTimes> last = timed.showWaiting()) frames.push_back(*last);
  run.play("wait 0");
  return frames;
}

std::vector<FuncType> screens() {
  Run run;
  std::vector<FuncType> built;
  for (int id = 1; id <= static_cast<int>(FuncType::Friend); ++id) {
    if (NavigationMgr::getInstance().hasScreen(FuncType{id})) built.push_back(FuncType{id});
  }
  return built;
}

}  // namespace

Figures measureScreens() {
  Samples longest;
  for (const FuncType screen : screens()) {
    longest.add(std::ranges::max(openingFrames(screen), {}, &FrameTimes::interval).interval);
  }
  return {{"screen_open_ms", longest.most(), 33}};
}

void logScreenFrames(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "w"), std::fclose);
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
  fmt::print(out.get(),
             "# screen, frame, ms from the frame before being shown; of it: the main thread's drawing, the "
             "next frame's step, waiting for the pixels\n");
  for (const FuncType screen : screens()) {
    const std::vector<FrameTimes> frames = openingFrames(screen);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const FrameTimes& frame = frames[i];
      fmt::print(out.get(), "{} {} {:.3f} {:.3f} {:.3f} {:.3f}\n", static_cast<int>(screen), i,
                 frame.interval, frame.handing, frame.stepping, frame.waiting);
    }
  }
}

}  // namespace dusk::bench
