/*
 * Translates SDL events into the engine's touches, key signals and text signals. Mouse positions
 * pass through the inverse of the scene-to-window transform, and the same transform places the
 * input method beside the edited field. The held keys are remembered so that a press can be ended
 * when the window loses its input. followFocus is meant to be called repeatedly, since it compares
 * the keyboard's focus with SDL's text input state and acts on a difference.
 */
#include "app/desktop/DesktopInput.h"

#include <SDL.h>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

constexpr int kMouseFinger = 0;

// Letters are named by their place on the keyboard, so that the controls lie alike in every layout.
std::string keyName(const SDL_Keysym& key) {
  // Both Enter keys give "return", so listeners need to know just one name. Other keys take SDL's
  // name in lower case, such as "left shift".
  if (key.scancode == SDL_SCANCODE_KP_ENTER) return "return";
  std::string name = SDL_GetScancodeName(key.scancode);
  for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
  return name;
}

}  // namespace

DesktopInput::DesktopInput(Director& director, const GlWindow& window)
    : m_director(director), m_window(window) {
  // Without this hint, the click that brings the window to the front would be used up by that and
  // not reach the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& event) {
  TouchDispatcher& touches = m_director.touches();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        touches.down(kMouseFinger, toScene(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion also arrives with no button held, and a finger that is not down has nothing to
      // move.
      if (touches.isDown(kMouseFinger)) touches.move(kMouseFinger, toScene(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && touches.isDown(kMouseFinger)) touches.up(kMouseFinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: m_director.keyboard().typed.emit(event.text.text); break;
    case SDL_TEXTEDITING: m_director.keyboard().composing.emit(event.edit.text); break;
    default: break;
  }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event) {
  Keyboard& keyboard = m_director.keyboard();
  // A held key repeats only in a text field.
  if (event.repeat && !keyboard.focus) return;
  const std::string name = keyName(event.keysym);
  if (event.state == SDL_PRESSED) {
    m_heldKeys.insert(name);
    keyboard.key.emit(name, true);
  } else if (m_heldKeys.erase(name)) {
    keyboard.key.emit(name, false);
  }
}

void DesktopInput::releaseAll() {
  m_director.touches().cancelAll();
  // The set is emptied before the first signal goes out, so a listener that causes another release
  // finds no keys left.
  for (const std::string& name : std::exchange(m_heldKeys, {})) m_director.keyboard().key.emit(name, false);
}

void DesktopInput::followFocus() {
  const Node* field = m_director.keyboard().focus.get();
  if (!field) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (SDL_IsTextInputActive()) return;
  SDL_StartTextInput();
  const Rect rect = toWindow().apply(field->worldRect());
  const glm::ivec2 corner(rect.origin());
  const glm::ivec2 size(rect.size().extent());
  const SDL_Rect place{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&place);
}

// The scene's y axis points up and the window's points down, hence the negative scale and the
// offset from the window's height. With an unscaled viewport at the origin of a window 640 high,
// scene point (100, 40) lands on (100, 600).
Transform DesktopInput::toWindow() const {
  const Rect viewport = viewportOf(m_director.visibleSize(), m_window.size());
  const Vec2 scale = viewport.size().extent() / m_director.visibleSize().extent();
  return Transform::of({viewport.x, static_cast<float>(m_window.size().height) - viewport.y}, 0,
                       {scale.x, -scale.y});
}

Vec2 DesktopInput::toScene(int x, int y) const { return toWindow().inverse().apply(Vec2(x, y)); }

}  // namespace dusk
