#pragma once

#include <gmock/gmock.h>

#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "support/GameTest.h"

namespace dusk::test {

// The game on an empty scene of the hub, with its tables but without an account.
class UiTest : public GameTest {
 protected:
  UiTest() {
    tables().create();
    data().Status = GameStatus::Hub;
  }

  // The topmost widget of that name on show.
  template <class T = Text>
  T& widget(std::string_view name) {
    if (auto* found = dynamic_cast<T*>(shown(name))) return *found;
    throw std::runtime_error(std::string(name) + " is not on show");
  }

  std::function<void()> note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  static constexpr ItemId kRifle{21100001};
  std::vector<std::string> events;
};

}  // namespace dusk::test
