#pragma once

#include "engine/base/Handle.h"

namespace dusk {

class Button;
class ScrollView;

// Two buttons that move a list by half of its length at a time, each dimmed at its end. It follows drags of
// the list as well. It is a member of the list's screen.
class ListPager {
 public:
  ListPager(ScrollView& list, Button& back, Button& forward);
  ListPager(const ListPager&) = delete;

  // After the list's content has changed.
  void update();
  // Makes the two buttons move this list, for screens whose lists take turns with one pair of buttons.
  void takeButtons();

 private:
  void step(float percent);
  void draw(float percent);

  Handle<ScrollView> m_list;
  Handle<Button> m_back;
  Handle<Button> m_forward;
  float m_percent = 0;
};

}  // namespace dusk
