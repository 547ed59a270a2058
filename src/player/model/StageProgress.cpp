/*
 * Stores stage records in nested maps and looks them up without creating entries.
 */
#include "player/model/StageProgress.h"

namespace dusk {
namespace {

template <class Map>
const typename Map::mapped_type* child(const Map* map, int key) {
  // Passes null on, so a chain of calls ends in null at the first missing key.
  return map && map->contains(key) ? &map->at(key) : nullptr;
}

}  // namespace

void StageProgress::setPointData(const std::vector<PointRecord>& list) {
  if (PointList) return;
  // Must exist before the loop, as updatePointData drops records while it is absent.
  PointList.emplace();
  for (const PointRecord& record : list) updatePointData(record);
}

void StageProgress::updatePointData(const PointRecord& record) {
  if (PointList) (*PointList)[record.City][record.Chapter][record.Class][record.Mode] = record;
}

const PointRecord* StageProgress::findPoint(int city, int chapter, int stage, int mode) const {
  return PointList ? child(child(child(child(&*PointList, city), chapter), stage), mode) : nullptr;
}

}  // namespace dusk
