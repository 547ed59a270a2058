/*
 * Tracks each feature from closed to announced. initData must come first, since reach and
 * markAnnounced only change features already listed; reach then opens them by level, and
 * markAnnounced settles one.
 */
#include "player/OpenLevelNoticData.h"

#include <algorithm>

#include "core/state/Tables.h"
#include "engine/base/Context.h"

namespace dusk {

OpenLevelNoticData& OpenLevelNoticData::getInstance() { return gameContext().get<OpenLevelNoticData>(); }

void OpenLevelNoticData::initData() {
  // A repeated call keeps the states reached so far.
  if (!OpenSystem.empty()) return;
  for (const OpeningRow& row : tables().Opening)
    OpenSystem.push_back({static_cast<OPEN_LEVEL_TAG>(row.Id), row.Lv});
  // Features of equal level keep their order in the table.
  std::ranges::stable_sort(OpenSystem, {}, &Feature::Lv);
}

void OpenLevelNoticData::reach(int level, OPEN_STATE state) {
  for (Feature& feature : OpenSystem) {
    // Only closed features change, so an announced one is not announced again. At level 10, a
    // feature needing 10 opens and one needing 11 stays closed.
    if (feature.State == OPEN_STATE::NO_OPEN && feature.Lv <= level) feature.State = state;
  }
}

std::optional<OPEN_STATE> OpenLevelNoticData::getStateByOpenLevelId(OPEN_LEVEL_TAG id) const {
  const auto feature = std::ranges::find(OpenSystem, id, &Feature::Id);
  return feature == OpenSystem.end() ? std::nullopt : std::optional(feature->State);
}

void OpenLevelNoticData::markAnnounced(OPEN_LEVEL_TAG id) {
  const auto feature = std::ranges::find(OpenSystem, id, &Feature::Id);
  if (feature != OpenSystem.end()) feature->State = OPEN_STATE::HAD_OPEN;
}

std::optional<Vec2> OpenLevelNoticData::getPosByOpenLevelId(OPEN_LEVEL_TAG id) const {
  // Gives nothing until setButtonPosition has been called for the feature.
  const auto found = m_buttonPositions.find(id);
  return found == m_buttonPositions.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace dusk
