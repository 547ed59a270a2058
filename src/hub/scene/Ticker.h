#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace dusk {

// The strip across the top of the hub through which the player model's queue of notices scrolls. It removes
// itself after the last.
class Ticker : public Sprite {
 public:
  // Does nothing while one is running: that one picks the new notices up.
  static void createScrollNotice(Node& hub);
  Ticker();

 private:
  void onFrame(Seconds) override;
  void showFirstNotice();
  void addLine(const std::string& content);

  Node& m_window;
  std::vector<Handle<Node>> m_lines;  // oldest first
  std::set<int> m_shownIds;
};

}  // namespace dusk
