#include "battle/world/NumberLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Director.h"

namespace dusk {
namespace {

// A number lives 0.8 s; the last half of that it barely moves, which is when a stream would pile up.
constexpr std::uint64_t kCrowdedFrames = 36;
// Numbers meant for places closer than this belong to one spot: three digits are about 50 wide.
constexpr float kSameSpotX = 90;
constexpr float kSameSpotY = 60;
constexpr float kSquare = 128;  // larger than a spot
// One line of the largest digits, and the sideways step between lanes: a number of four glyphs is 70 wide.
constexpr float kLine = 30;
constexpr float kLane = 80;
constexpr float kLanes[] = {0, kLane, -kLane};
constexpr int kEveryLane = (1 << std::size(kLanes)) - 1;

std::int64_t squareIndex(float position) { return static_cast<std::int64_t>(std::floor(position / kSquare)); }

}  // namespace

std::int64_t NumberLayer::squareOf(std::int64_t column, std::int64_t row) {
  constexpr std::int64_t kColumn = std::int64_t{1} << 32;
  return column * kColumn + row;
}

void NumberLayer::forget(std::uint64_t frame) {
  const auto isOld = [&](const Landed& landed) { return frame - landed.frame > kCrowdedFrames; };
  // Squares that no new number looks at are swept now and then, so that they do not pile up.
  if (frame - m_lastForgotten > kCrowdedFrames) {
    m_lastForgotten = frame;
    for (auto square = m_recent.begin(); square != m_recent.end();) {
      std::erase_if(square->second, isOld);
      square = square->second.empty() ? m_recent.erase(square) : std::next(square);
    }
  }
}

Vec2 NumberLayer::place(Vec2 origin) {
  const std::uint64_t frame = Director::getInstance().frameCount();
  forget(frame);
  // The lane that the spot has used least lately; an unused one first.
  std::array<std::int64_t, std::size(kLanes)> lastUse;
  lastUse.fill(-1);
  int sameFrame = 0;
  const std::int64_t column = squareIndex(origin.x);
  const std::int64_t row = squareIndex(origin.y);
  for (const std::int64_t nextColumn : {column - 1, column, column + 1}) {
    for (const std::int64_t nextRow : {row - 1, row, row + 1}) {
      const auto square = m_recent.find(squareOf(nextColumn, nextRow));
      if (square == m_recent.end()) continue;
      // Newest first: once every lane has shown up before this frame, older numbers change nothing.
      int lanesSeen = 0;
      for (auto landed = square->second.rbegin(); landed != square->second.rend(); ++landed) {
        if (frame - landed->frame > kCrowdedFrames) break;
        if (std::abs(landed->origin.x - origin.x) > kSameSpotX ||
            std::abs(landed->origin.y - origin.y) > kSameSpotY)
          continue;
        lastUse[landed->lane] = std::max(lastUse[landed->lane], static_cast<std::int64_t>(landed->frame));
        if (landed->frame == frame) ++sameFrame;
        lanesSeen |= 1 << landed->lane;
        if (lanesSeen == kEveryLane && landed->frame != frame) break;
      }
    }
  }
  const auto lane = static_cast<int>(std::ranges::min_element(lastUse) - lastUse.begin());
  m_recent[squareOf(column, row)].push_back({origin, frame, lane});
  return origin + Vec2{kLanes[lane], kLine * static_cast<float>(sameFrame)};
}

}  // namespace dusk
