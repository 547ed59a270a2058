#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace dusk {

// Moves the world view so that the controlled unit stands at `ConstScreenCamera`, and the background behind
// it more slowly. It follows after the frame step, so the hero never trembles against the screen.
class BattleCamera : public Node {
 public:
  // The background becomes a child of `root`, behind the view.
  BattleCamera(Node& view, Size mapSize, Node& root, std::string_view background);

  // With `glide`, by at most a few pixels sideways.
  void followHero(bool glide);
  // The tutorial holds the camera still for a while.
  void setFollowing(bool following) { m_following = following; }
  // The recoil of a shot.
  void shake();

  Node* background() const { return m_background.get(); }

 protected:
  void onFrame(Seconds time) override;
  void onCleanup() override;

 private:
  void createBg(Node& root, std::string_view name);
  Vec2 keepInMap(Vec2 offset) const;
  void placeBackground();

  Node& m_view;
  Size m_mapSize;
  Handle<Node> m_background;
  Size m_backgroundSize;
  Vec2 m_offset{0, 0};  // the view's position without the shake, which is this node's own
  bool m_following = true;
};

}  // namespace dusk
