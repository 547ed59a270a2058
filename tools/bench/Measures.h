#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dusk::bench {

struct Figure {
  std::string key;
  double value = 0;
  std::optional<double> reach;  // the most that it should be, where there is such a bound
};
using Figures = std::vector<Figure>;

// To be taken before all others, since a process's peak only rises.
Figures measureMemory();
Figures measureHeavyBattle();
Figures measureDrawCalls();
Figures measureScreens();
// Opens each screen as `screen_open_ms` does and writes to `path` a line for each frame of each opening: how
// long it took, and how long of it the game stepped, handed the scene over, and waited for the pixels.
void logScreenFrames(const std::string& path);
// A simulated week of the other players, and how long each of their turns holds the server.
Figures measureTown();
// Plays and draws that many frames of the heavy battle, with `load` times its crowd, and measures nothing,
// for a profiler. Undrawn, it only steps.
void drawHeavyFrames(int frames, int load, bool drawn);
// Draws the frames of the heavy battle that `frame_ms_p99` times, in the same way, and writes to `path` a
// line for each: how long it took, where it waited, and how much work it did meanwhile. A slow frame that did
// no more work than the others was kept waiting by the machine.
void logHeavyFrames(const std::string& path);

// Starts `duskline-server` (beside this program, or $BENCH_SERVER) and loads it from many accounts.
Figures measureServer();

// Starts this program again with that flag, upon which it is to call `launchOnce`.
inline constexpr const char* kLaunchFlag = "--launch-once";
Figures measureLaunch();
void launchOnce();

}  // namespace dusk::bench
