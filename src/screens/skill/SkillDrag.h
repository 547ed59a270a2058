#pragma once

#include <functional>

#include "engine/widget/Widget.h"

namespace dusk {

class PageView;

// Turns a long press on a skill cell into a drag: a copy of the cell follows the finger, and the pages hold
// still meanwhile. It lies above the panels, and the copy is its child.
class SkillDrag : public Node {
 public:
  // Told where the copy lay, in the scene, when it was let go.
  using OnDrop = std::function<void(const Rect& copy)>;

  explicit SkillDrag(PageView& pages);

  // Every touch of a cell that may be dragged goes through here.
  void handle(Widget& cell, TouchEvent event, const OnDrop& onDrop);

 private:
  void lift();
  void putBack();
  void showCell(bool shown) const;

  Handle<PageView> m_pages;
  Handle<Widget> m_pressed;
  Handle<Widget> m_curMoveCell;
};

}  // namespace dusk
