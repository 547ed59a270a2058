#include "battle/world/NumberLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameCache.h"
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

std::int64_t squareIndex(float position) { return static_cast<std::int64_t>(std::floor(position / kSquare)); }

bool sameSpot(Vec2 landed, Vec2 origin) {
  return std::abs(landed.x - origin.x) <= kSameSpotX && std::abs(landed.y - origin.y) <= kSameSpotY;
}

}  // namespace

// A difference of floats never falls as its first term grows, so the numbers of a lane that are within reach
// across lie together in its order, and if its lowest and highest are within reach upwards, all are.
int NumberLayer::ThisFrame::near(Vec2 origin) const {
  const auto from = std::ranges::partition_point(byX, [&](Vec2 p) { return p.x - origin.x < -kSameSpotX; });
  const auto to = std::partition_point(from, byX.end(), [&](Vec2 p) { return p.x - origin.x <= kSameSpotX; });
  if (lowest - origin.y >= -kSameSpotY && highest - origin.y <= kSameSpotY)
    return static_cast<int>(to - from);
  return static_cast<int>(
      std::count_if(from, to, [&](Vec2 p) { return std::abs(p.y - origin.y) <= kSameSpotY; }));
}

void NumberLayer::ThisFrame::add(Vec2 origin) {
  lowest = byX.empty() ? origin.y : std::min(lowest, origin.y);
  highest = byX.empty() ? origin.y : std::max(highest, origin.y);
  const auto after = std::ranges::upper_bound(byX, origin.x, {}, &Vec2::x);
  byX.insert(after, origin);
}

std::int64_t NumberLayer::squareOf(std::int64_t column, std::int64_t row) {
  constexpr std::int64_t kColumn = std::int64_t{1} << 32;
  return column * kColumn + row;
}

std::int64_t NumberLayer::squareOf(Vec2 origin) {
  return squareOf(squareIndex(origin.x), squareIndex(origin.y));
}

// When a new frame's first number comes, the last frame's join the earlier ones. Their order within a
// frame does not matter to anyone who reads them.
void NumberLayer::file(std::uint64_t frame) {
  if (frame == m_frame) return;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    for (const Vec2& origin : m_thisFrame[lane].byX)
      m_recent[squareOf(origin)].push_back({origin, m_frame, lane});
    m_thisFrame[lane].byX.clear();
  }
  m_frame = frame;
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

// Newest first: a number no newer than every lane's last use at the spot changes nothing, and nor does any
// older one of its square.
void NumberLayer::readEarlierFrames(Vec2 origin, std::uint64_t frame, LastUse& lastUse) const {
  std::int64_t oldest = std::ranges::min(lastUse);
  if (oldest == static_cast<std::int64_t>(frame)) return;
  const std::int64_t column = squareIndex(origin.x);
  const std::int64_t row = squareIndex(origin.y);
  for (const std::int64_t nextColumn : {column - 1, column, column + 1}) {
    for (const std::int64_t nextRow : {row - 1, row, row + 1}) {
      const auto square = m_recent.find(squareOf(nextColumn, nextRow));
      if (square == m_recent.end()) continue;
      for (auto landed = square->second.rbegin(); landed != square->second.rend(); ++landed) {
        if (frame - landed->frame > kCrowdedFrames) break;
        const auto landedFrame = static_cast<std::int64_t>(landed->frame);
        if (landedFrame <= oldest) break;
        if (!sameSpot(landed->origin, origin)) continue;
        lastUse[landed->lane] = std::max(lastUse[landed->lane], landedFrame);
        oldest = std::ranges::min(lastUse);
      }
    }
  }
}

Vec2 NumberLayer::place(Vec2 origin) {
  static_assert(std::size(kLanes) == kLaneCount);
  const std::uint64_t frame = Director::getInstance().frameCount();
  file(frame);
  forget(frame);
  // The lane that the spot has used least lately; an unused one first.
  LastUse lastUse;
  lastUse.fill(-1);
  int sameFrame = 0;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    const int near = m_thisFrame[lane].near(origin);
    sameFrame += near;
    if (near > 0) lastUse[lane] = static_cast<std::int64_t>(frame);
  }
  readEarlierFrames(origin, frame, lastUse);
  const auto lane = static_cast<int>(std::ranges::min_element(lastUse) - lastUse.begin());
  m_thisFrame[lane].add(origin);
  return origin + Vec2{kLanes[lane], kLine * static_cast<float>(sameFrame)};
}

FrameRef NumberLayer::font(std::string_view image) {
  const auto known = std::ranges::find(m_fonts, image, [](const auto& font) { return font.first; });
  if (known != m_fonts.end()) return known->second;
  FrameRef frame = loadImage(image);
  if (frame) m_fonts.emplace_back(image, frame);
  return frame;
}

}  // namespace dusk
