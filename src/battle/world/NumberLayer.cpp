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
// One line of the largest digits, and the sideways step between lanes: a number of four glyphs is 70 wide.
constexpr float kLine = 30;
constexpr float kLane = 80;
constexpr float kLanes[] = {0, kLane, -kLane};

}  // namespace

Vec2 NumberLayer::place(Vec2 origin) {
  const std::uint64_t frame = Director::getInstance().frameCount();
  std::erase_if(m_recent, [&](const Landed& landed) { return frame - landed.frame > kCrowdedFrames; });
  // The lane that the spot has used least lately; an unused one first.
  std::array<std::int64_t, std::size(kLanes)> lastUse;
  lastUse.fill(-1);
  int sameFrame = 0;
  for (const Landed& landed : m_recent) {
    if (std::abs(landed.origin.x - origin.x) > kSameSpotX ||
        std::abs(landed.origin.y - origin.y) > kSameSpotY)
      continue;
    lastUse[landed.lane] = std::max(lastUse[landed.lane], static_cast<std::int64_t>(landed.frame));
    if (landed.frame == frame) ++sameFrame;
  }
  const auto lane = static_cast<int>(std::ranges::min_element(lastUse) - lastUse.begin());
  m_recent.push_back({origin, frame, lane});
  return origin + Vec2{kLanes[lane], kLine * static_cast<float>(sameFrame)};
}

}  // namespace dusk
