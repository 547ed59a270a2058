#include "engine/render/RasterThreads.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace dusk {
namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
constexpr unsigned kMostThreads = 8;

}  // namespace

std::optional<int> rasterThreadsFor(unsigned cores) {
  if (cores <= kMostThreads) return std::nullopt;
  return static_cast<int>(kMostThreads);
}

void chooseRasterThreads() {
  const std::optional<int> threads = rasterThreadsFor(std::thread::hardware_concurrency());
  // Not overwriting: whoever set it knows the machine better.
  if (threads) setenv(kThreadsVariable, std::to_string(*threads).c_str(), 0);
}

}  // namespace dusk
