#pragma once

#include <set>
#include <string>

#include "engine/base/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace dusk {

class Director;
class GlWindow;

// Passes the mouse to the engine as a finger, and the keyboard with its input method.
class DesktopInput {
 public:
  DesktopInput(Director& director, const GlWindow& window);

  // Events of other kinds are ignored.
  void handle(const SDL_Event& event);
  // Cancels the touch and lets go of the keys, whose ends would otherwise never arrive.
  void releaseAll();
  // Keeps the input method on, and beside the field, while one is being edited; off, it cannot eat keys.
  void followFocus();

 private:
  void handleKey(const SDL_KeyboardEvent& event);
  Vec2 toScene(int x, int y) const;
  // From the scene to the window's points, which count from its top left.
  Transform toWindow() const;

  Director& m_director;
  const GlWindow& m_window;
  std::set<std::string> m_heldKeys;
};

}  // namespace dusk
