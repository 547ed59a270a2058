#pragma once

#include "engine/widget/ListView.h"

namespace dusk {

// A horizontal list that shows one item at a time and always comes to rest on one. Pages are added with
// `pushBack` and count from 0.
class PageView : public ListView {
 public:
  PageView();

  int currentPage() const;
  void scrollToPage(int index);
  void jumpToPage(int index);
  // How far a drag must go to turn the page. Unless it is set, half the width or a quick flick does.
  void setTurnThreshold(float distance) { m_threshold = distance; }
  // Called with the current page when a drag, a scroll or a jump has come to rest.
  void onTurn(std::function<void(int page)> callback) { m_onTurn = std::move(callback); }

 protected:
  Owned<Widget> duplicate() const override;
  float slotLength(const Node&) const override { return viewLength(); }
  void onDragEnded(float distance, float speed) override;
  void onSettled() override;
  void onEmptied() override { m_page = 0; }

 private:
  void goTo(int index, Seconds duration);

  int m_page = 0;
  std::optional<float> m_threshold;
  std::function<void(int)> m_onTurn;
};

}  // namespace dusk
