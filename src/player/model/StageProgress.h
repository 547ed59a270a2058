#pragma once

#include <map>
#include <optional>
#include <vector>

#include "rules/protocol/Progress.h"

namespace dusk {

// The stages that the player has cleared.
class StageProgress {
 public:
  using ModePoints = std::map<int, PointRecord>;
  using ChapterPoints = std::map<int, ModePoints>;  // by `Class`
  using CityPoints = std::map<int, ChapterPoints>;

  // Takes the server's list the first time; after that only won battles add to it.
  void setPointData(const std::vector<PointRecord>& list);
  // Does nothing before the list has arrived, which will then include the record.
  void updatePointData(const PointRecord& record);
  // Null for a stage that has not been cleared in that mode.
  const PointRecord* findPoint(int city, int chapter, int stage, int mode) const;

  // By city, chapter, stage and mode. Absent until the server has been asked.
  std::optional<std::map<int, CityPoints>> PointList;
};

}  // namespace dusk
