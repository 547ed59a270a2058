#pragma once

#include <functional>
#include <string>

#include "core/state/Data.h"
#include "engine/scene/Node.h"
#include "hub/street/NamePlates.h"
#include "rules/ItemKinds.h"

namespace dusk {

class SkeletonNode;

// A hero who walks the hub's street, the player's own or a passer-by, with its name and title over its head.
// Its feet are at its position.
class Walker : public Node {
 public:
  explicit Walker(const HubWalker& record);

  // Builds the figure anew; without `items`, as the player's lead hero is dressed.
  void dress(const std::optional<std::vector<ItemId>>& items);
  void setHead(int level, const std::string& name, int title);

  Seconds timeTo(float x) const;
  void face(float x);
  void walkTo(float x, std::function<void()> onArrival = {});
  void halt();
  bool isMove() const { return m_walking; }

  // The figure's, without its name and title.
  Rect localBounds() const override;
  // In the street's units, as it stands when not lifted.
  NamePlate plate() const;
  // Where it stands, or is bound for, and how far its plate reaches to either side.
  Stand stand() const;
  // Raises name and title over their usual place, so as to clear the plates of others.
  void liftPlate(float rise, bool showsTitle, bool shown = true);

 private:
  void playMotion();

  Handle<SkeletonNode> m_skeleton;
  Node& m_head;
  Handle<Node> m_name;
  Handle<Node> m_title;
  float m_headY = 0;
  float m_lift = 0;
  float m_destination = 0;
  GUN_TYPE m_gun = GUN_TYPE::RIFLE;
  ActionId m_walk{};
  bool m_own;
  bool m_walking = false;
};

}  // namespace dusk
