#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class AtlasLabel;
class Label;

// What the mini-games count at the top of the screen: the time left, with the base's lives or the bomb beside
// it. Other game types leave it empty.
class TaskCounters final : public Node {
 public:
  // The lives keep clear of the hero panel, which ends at `freeFromX`.
  explicit TaskCounters(float freeFromX);

  // Takes its place at the middle of the screen's top.
  void dock();
  void updateTaskTime(std::string_view text);
  void updateTaskBlood(int lives);
  Node* bomb() const { return m_bomb; }

 private:
  void showTaskTime(int seconds, float drop = 0);
  void showBombTaskTime(int seconds);
  void showTaskBlood(int lives);
  Node& hang(std::string_view image, Vec2 fromTopMiddle);

  float m_freeFromX;
  AtlasLabel* m_time = nullptr;
  Label* m_lives = nullptr;
  Node* m_bomb = nullptr;
};

}  // namespace dusk
