#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/Measures.h"
#include "bench/Run.h"
#include "bench/Samples.h"
#include "bench/TimedFrames.h"
#include "engine/base/Heap.h"
#include "engine/scene/Director.h"
#include "pilot/Sight.h"

namespace dusk::bench {
namespace {

constexpr int kSettledAfter = 5;
constexpr int kBattles = 30;
constexpr int kLaunches = 5;

double megabytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not tell how much memory is used");
}

// What the process holds once the allocator has given back its free space. Between two battles that space
// swings by several megabytes either way, which would hide a leak of the same size or feign one.
double settledMegabytes() {
  trimHeap();
  return megabytesOf("VmRSS:");
}

constexpr int kHubSeconds = 30;

// From the hub through a won stage and its cards back to the hub.
void playStage(Run& run) {
  run.play("battle 1");
  for (int look = 0; look < 100 && !pilot::findOnScreen({"card2"}); ++look) {
    run.play(pilot::findOnScreen({"Button_Pause"}) ? "fight 4" : "wait 1");
    run.draw();
  }
  run.play({"wait 2", "tap card2", "until Button_getReward"});
  run.draw();
  // The hub is back once its bag shows, even under a notice that the stage earned, such as a title: the
  // next stage starts without it, so the notice stays as it was for every figure so far.
  run.play("tap Button_getReward");
  for (int second = 0; second < kHubSeconds && !pilot::findBeneathCovers({"Button_pack"}); ++second)
    run.play("wait 1");
  run.play("wait 2");
  if (!pilot::findBeneathCovers({"Button_pack"})) throw std::runtime_error("the hub did not come back");
  run.draw();
  run.pilot().forgetSent();
}

}  // namespace

Figures measureMemory() {
  Run run;
  run.enterHub(30);
  playStage(run);
  const double peak = megabytesOf("VmHWM:");

  double settled = 0;
  for (int battle = 2; battle <= kBattles; ++battle) {
    playStage(run);
    if (battle == kSettledAfter) settled = settledMegabytes();
  }
  return {{"peak_rss_mb", peak, 200}, {"rss_growth_mb", settledMegabytes() - settled, 2}};
}

// Frames take their real time here, so that waiting for one costs what it would in the window. As there, a
// frame is shown at once if the next step is not due yet, and else after it.
void launchOnce() {
  Run run;
  TimedFrames frames(run);
  for (bool first = true;; first = false) {
    const auto next = std::chrono::steady_clock::now() + std::chrono::duration<Seconds>(kFrameTime);
    frames.take([&] {
      if (!first) run.play(fmt::format("wait {}", kFrameTime));
    });
    if (pilot::findOnScreen({"Button_login"})) break;
    if (std::chrono::steady_clock::now() < next) frames.showWaiting();
    std::this_thread::sleep_until(next);
  }
  frames.showWaiting();
  fmt::print("drawn\n");
  std::fflush(stdout);
}

Figures measureLaunch() {
  const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), kLaunchFlag);
  Samples launches;
  for (int i = 0; i < kLaunches; ++i) {
    std::FILE* child = nullptr;
    launches.add(millisecondsOf([&] {
      child = popen(command.c_str(), "r");
      if (child) std::fgetc(child);
    }));
    if (!child || pclose(child) != 0) throw std::runtime_error("the game did not launch");
  }
  return {{"launch_ms", launches.median(), 450}};
}

}  // namespace dusk::bench
