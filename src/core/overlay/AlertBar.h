#pragma once

#include <string>

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

class Sprite;

// The toast: a message that rises, stays a moment, fades and removes itself. `GameMgr::showAlertBar` shows
// it.
class AlertBar : public Node, public CurrentInstance<AlertBar> {
 public:
  explicit AlertBar(std::string_view text);

  const std::string& text() const { return m_text; }

  // While `node` is shown, a toast that would cover it stands below it instead, or above it if it lies
  // lower, and stays there. It is drawn over `node` too, whichever of the two came first, so that a sheet
  // over the screen cannot hide it.
  static void keepClearOf(Node& node);

 protected:
  void onEnter() override;
  void onFrame(Seconds) override;

 private:
  void liftAbove(const Node& node);

  std::string m_text;
  Sprite& m_background;
  bool m_risen = false;  // once: a toast may move to another parent
  Seconds m_age = 0;
  float m_shift = 0;  // how far it has stepped aside
};

}  // namespace dusk
