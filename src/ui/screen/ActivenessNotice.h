#pragma once

#include <utility>

#include "core/global/ListenerEvent.h"

namespace dusk {

// Tells an open daily-activity screen, once, that activeness was earned while another screen was open, so
// that it asks the server again. A screen where the player earns some holds one, marks it after each such
// action, and sends it when it closes:
//
//   m_activeness.earned();          // in the reply of the action
//   m_activeness.send();            // as the screen leaves
class ActivenessNotice {
 public:
  void earned() { m_earned = true; }
  void send() {
    if (std::exchange(m_earned, false))
      ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_ACTIVITY_SELF);
  }

 private:
  bool m_earned = false;
};

}  // namespace dusk
