#include "bench/Measures.h"
#include "bench/Run.h"
#include "bench/Samples.h"
#include "engine/base/Background.h"
#include "engine/scene/Director.h"
#include "hub/navigation/NavigationMgr.h"

namespace dusk::bench {
namespace {

constexpr int kOpeningFrames = 45;

// In a game of its own, so that no other screen has loaded anything for it.
double longestFrameOpening(FuncType screen) {
  Run run;
  run.enterHub(60);
  Samples frames;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    // The window does not wait for the server or for decoding, as the pilot does.
    run.pilot().director().background().settle();
    frames.add(millisecondsOf([&] {
      if (frame == 0) NavigationMgr::getInstance().jumpToLayer(screen);
      run.pilot().step();
      run.draw();
    }));
  }
  run.play("wait 0");
  return frames.most();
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
  for (const FuncType screen : screens()) longest.add(longestFrameOpening(screen));
  return {{"screen_open_ms", longest.most(), 33}};
}

}  // namespace dusk::bench
