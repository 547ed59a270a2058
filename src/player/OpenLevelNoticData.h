#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "rules/ItemKinds.h"

namespace dusk {

enum class OPEN_STATE {
  HAD_OPEN = 1,    // announced, or open since before this login
  WILL_NOTIC = 2,  // the level is reached and the announcement still to come
  NO_OPEN = 3,
};

// Which features the player's level has opened, and which of them the hub has yet to announce.
class OpenLevelNoticData {
 public:
  struct Feature {
    OPEN_LEVEL_TAG Id{};
    int Lv = 0;
    OPEN_STATE State = OPEN_STATE::NO_OPEN;
  };

  static OpenLevelNoticData& getInstance();

  // Lists the features of the Opening table, all closed. Does nothing when they are listed already.
  void initData();
  // Gives `state` to every closed feature that needs at most that level.
  void reach(int level, OPEN_STATE state);

  // Nothing before initData.
  std::optional<OPEN_STATE> getStateByOpenLevelId(OPEN_LEVEL_TAG id) const;
  bool isOpen(OPEN_LEVEL_TAG id) const { return getStateByOpenLevelId(id) == OPEN_STATE::HAD_OPEN; }
  void markAnnounced(OPEN_LEVEL_TAG id);

  // The world position of a feature's hub button, to which its announcement flies the icon.
  std::optional<Vec2> getPosByOpenLevelId(OPEN_LEVEL_TAG id) const;
  void setButtonPosition(OPEN_LEVEL_TAG id, Vec2 position) { m_buttonPositions[id] = position; }

  // Lowest level first.
  std::vector<Feature> OpenSystem;

 private:
  std::map<OPEN_LEVEL_TAG, Vec2> m_buttonPositions;
};

}  // namespace dusk
