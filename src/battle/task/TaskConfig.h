#pragma once

#include <algorithm>
#include <array>

// The parameters of the three mini-games, by the difficulty of their task.
namespace dusk::TaskConfig {

// Delays count ticks of 0.1 s, speeds are px/s. The `a` values are the change at each level-up.
struct Pace {
  int delay = 0;
  int aDelay = 0;
  int speed = 0;
  int aSpeed = 0;
};

struct Model {
  std::array<Pace, 3> rows;
  int shortestDelay;

  constexpr const Pace& row(int hard) const { return rows[std::clamp(hard, 1, 3) - 1]; }
};

inline constexpr Model Model4{{{{10, 1}, {10, 1}, {10, 1}}}, 5};
inline constexpr Model Model5{{{{10, 1, 400, 50}, {9, 1, 500, 50}, {8, 1, 600, 50}}}, 4};
inline constexpr Model Model6{{{{5, 1, 300, 50}, {5, 1, 400, 50}, {5, 1, 500, 50}}}, 3};

// The lives of the base.
inline constexpr int bloodNum = 10;
// The seconds allowed for catching the flying goods.
inline constexpr int gameTime = 120;

}  // namespace dusk::TaskConfig
