#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "player/items/Vocabulary.h"
#include "ui/screen/FuncType.h"

namespace dusk {

class Layout;
class SkeletonNode;

// Who stands where in the street.
struct NpcPost {
  std::string_view key;
  int row;  // of the Npc table
  float x;  // in the background's pixels
  FuncType opens;
  Seconds breakEvery;
  std::string_view idleBreak;  // animations, parted by blanks
  float labelDrop = 0;         // for a figure whose gear rises above its head
};

// In the order in which they speak.
std::span<const NpcPost> npcPosts();
const NpcPost& npcPost(DataHelper::NPC_NOTIC npc);
// Looping "idle".
Owned<SkeletonNode> createNpcFigure(const NpcPost& post, float scale);
// Lines 1 to 3 of its row; empty for any other number.
std::string npcLine(const NpcPost& post, int line);

// An NPC of the street with its name, its status mark and its speech bubble. Its feet are at its position.
class StreetNpc : public Node {
 public:
  explicit StreetNpc(const NpcPost& post);

  const NpcPost& post() const { return m_post; }
  // 0 hides the mark; 1 to 3 choose its picture.
  void showStatus(int status);
  void say(const std::string& line);
  void hush();

  // The figure's, without what floats over it.
  Rect localBounds() const override;
  // In the street's units.
  Rect nameRect() const;
  void showName(bool shown);
  // Slides its bubble sideways, so that it lies inside `visible` and clear of `covered`, all in the street's
  // units. The tail then points a little aside, which reads better than a cut bubble.
  void keepBubbleClear(const Rect& visible, std::span<const Rect> covered);

 private:
  void startIdleBreak();

  const NpcPost& m_post;
  SkeletonNode& m_figure;
  float m_height;
  Handle<Node> m_name;
  Handle<Layout> m_mark;
  Handle<Node> m_bubble;
  int m_queuedAnimations = 0;
};

}  // namespace dusk
