#pragma once

#include "engine/scene/Node.h"
#include "ui/details/InfoColumn.h"

namespace dusk {

// The item popup: a column of details, a second one to compare with, and a small view for props. It has no
// content of its own: see ItemDetails.h. One is made for each opening, and its screen places and adds it.
class BackpageInfoLayer : public Node {
 public:
  // Whether it dims the screen; a tap on the dim removes it.
  enum class SHOW_SHIELD { SHOW = 1, HIDE = 2 };

  explicit BackpageInfoLayer(SHOW_SHIELD shield = SHOW_SHIELD::SHOW);

  InfoColumn& info() { return m_info; }
  InfoColumn& compare() { return m_compare; }
  void setCompareView(bool shown);
  // Shows a prop in place of the columns. Without `onUse` it has no use button.
  void addUseView(std::string_view name, std::string_view description, std::function<void()> onClose,
                  std::function<void()> onUse);

  float getInfoBgWidth() const;
  // Puts the middle of the info column at `x` and the compare column to its left. Like the next, it keeps
  // them on the screen.
  void setInfoBgPos(float x);
  void setUseViewPos(Vec2 centre);

 private:
  Widget& m_rootPanel;
  Widget& m_useView;
  InfoColumn m_info;
  InfoColumn m_compare;
};

}  // namespace dusk
