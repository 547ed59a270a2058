#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "bench/Measures.h"
#include "bench/Run.h"
#include "bench/Samples.h"
#include "engine/base/Background.h"
#include "engine/scene/Director.h"
#include "hub/navigation/NavigationMgr.h"

namespace dusk::bench {
namespace {

constexpr int kOpeningFrames = 45;

// Where a frame of an opening spent its time, in milliseconds.
struct OpeningFrame {
  double stepping = 0;
  double handing = 0;  // the scene over to the renderer
  double waiting = 0;  // for the pixels

  double total() const { return stepping + handing + waiting; }
};

// In a game of its own, so that no other screen has loaded anything for it.
std::vector<OpeningFrame> openingFrames(FuncType screen) {
  Run run;
  run.enterHub(60);
  std::vector<OpeningFrame> frames;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    // The window does not wait for the server or for decoding, as the pilot does.
    run.pilot().director().background().settle();
    OpeningFrame& times = frames.emplace_back();
    times.stepping = millisecondsOf([&] {
      if (frame == 0) NavigationMgr::getInstance().jumpToLayer(screen);
      run.pilot().step();
    });
    times.handing = millisecondsOf([&] { run.pilot().draw(); });
    times.waiting = millisecondsOf([&] { run.pilot().renderer().finish(); });
  }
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
    longest.add(std::ranges::max(openingFrames(screen), {}, &OpeningFrame::total).total());
  }
  return {{"screen_open_ms", longest.most(), 33}};
}

void logScreenFrames(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "w"), std::fclose);
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", path));
  fmt::print(out.get(), "# screen, frame, ms; of it: stepping, handing over, waiting for the pixels\n");
  for (const FuncType screen : screens()) {
    const std::vector<OpeningFrame> frames = openingFrames(screen);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const OpeningFrame& frame = frames[i];
      fmt::print(out.get(), "{} {} {:.3f} {:.3f} {:.3f} {:.3f}\n", static_cast<int>(screen), i, frame.total(),
                 frame.stepping, frame.handing, frame.waiting);
    }
  }
}

}  // namespace dusk::bench
