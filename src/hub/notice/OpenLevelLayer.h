#pragma once

#include <vector>

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"
#include "rules/ItemKinds.h"
#include "ui/screen/Slide.h"

namespace dusk {

class Layout;

// Announces a feature that the player's level has opened, and flies its icon to the hub button that shows
// from then on. Below that level it tells when the feature opens.
class OpenLevelLayer : public Node, public CurrentInstance<OpenLevelLayer> {
 public:
  // Hands it to the dialog queue.
  static void create(OPEN_LEVEL_TAG feature);
  explicit OpenLevelLayer(OPEN_LEVEL_TAG feature);

 private:
  void onEnter() override;
  void addStreak();
  void close();
  void flyIconTo(Vec2 buttonCorner);
  void finish();

  OPEN_LEVEL_TAG m_feature;
  Handle<Layout> m_layout;
  Handle<Node> m_streak;
  std::vector<Slide> m_slides;
  bool m_closing = false;
};

}  // namespace dusk
