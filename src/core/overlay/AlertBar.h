#pragma once

#include <string>

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"

namespace dusk {

// The toast: a message that rises, stays a moment, fades and removes itself. `GameMgr::showAlertBar` shows
// it.
class AlertBar : public Node, public CurrentInstance<AlertBar> {
 public:
  explicit AlertBar(std::string_view text);

  const std::string& text() const { return m_text; }

 protected:
  void onEnter() override;

 private:
  std::string m_text;
};

}  // namespace dusk
