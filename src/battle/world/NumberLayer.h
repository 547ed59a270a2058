#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace dusk {

// The layer of the battle's floating feedback. Numbers that land on one spot close together in time would
// rise through one another in a column that nobody can read, so each new one is given a place of its own:
// those of one frame stand a line apart, and a stream of hits takes three lanes in turn.
class NumberLayer : public Node {
 public:
  // Where a number meant for `origin` should start.
  Vec2 place(Vec2 origin);
  // The image of a font of digits, loaded once for the layer: a stream of hits shows hundreds of numbers.
  // Null, and loaded again next time, where it is missing.
  FrameRef font(std::string_view image);

 private:
  static constexpr int kLaneCount = 3;
  using LastUse = std::array<std::int64_t, kLaneCount>;

  struct Landed {
    Vec2 origin;
    std::uint64_t frame;
    int lane;
  };

  // The numbers of the frame under way in one lane, by their x. A pile of monsters under a stream of piercing
  // shots lands hundreds in a frame, so those of a spot are found by halving, not by reading them all.
  struct ThisFrame {
    std::vector<Vec2> byX;
    float lowest = 0;
    float highest = 0;

    int near(Vec2 origin) const;
    void add(Vec2 origin);
  };

  // The numbers of earlier frames by the square of the layer in which they landed, so that a crowd's numbers
  // are not all looked at for each new one. A square is larger than a spot, so a spot reaches no further
  // than the squares around its own.
  static std::int64_t squareOf(std::int64_t column, std::int64_t row);
  static std::int64_t squareOf(Vec2 origin);
  void file(std::uint64_t frame);
  void forget(std::uint64_t frame);
  void readEarlierFrames(Vec2 origin, std::uint64_t frame, LastUse& lastUse) const;

  std::array<ThisFrame, kLaneCount> m_thisFrame;
  std::uint64_t m_frame = 0;
  std::unordered_map<std::int64_t, std::vector<Landed>> m_recent;
  std::uint64_t m_lastForgotten = 0;
  std::vector<std::pair<std::string, FrameRef>> m_fonts;
};

}  // namespace dusk
