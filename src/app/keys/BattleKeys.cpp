/*
 * Plays the battle's controls from the keyboard by moving simulated fingers on them. Key events
 * reach handleKey, which either updates m_heldMoves and steers, or presses and lifts a button's
 * finger. steer also runs from the scheduler, so the direction follows controls that become usable
 * while a key is held.
 */
#include "app/keys/BattleKeys.h"

#include <algorithm>
#include <array>

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk {

struct BattleKeys::MoveKey {
  std::string_view key;
  MoveDirection direction;
};

namespace {

// Each button key has a finger of its own, numbered after this one.
constexpr int kMoveFinger = 100;

struct ButtonKey {
  std::string_view key;
  std::string_view control;
};

constexpr ButtonKey kButtonKeys[] = {{"space", "Button_Jump"},  {"q", "Button_ChangeGunBg"},
                                     {"1", "Button_Skill1"},    {"2", "Button_Skill2"},
                                     {"3", "Button_Skill3"},    {"4", "Button_Skill4"},
                                     {"e", "zaiju_btn"},        {"r", "Image_BulletAddBg"},
                                     {"f", "Image_BloodAddBg"}, {"escape", "Button_Pause"}};

}  // namespace

BattleKeys::BattleKeys() : m_moveFinger(kMoveFinger) {
  Director& director = Director::getInstance();
  director.keyboard().key.connect(*this, [this](std::string_view key, bool down) { handleKey(key, down); });
  // A key that stays down outlasts pauses and rebuilds of the controls.
  director.scheduler().schedule(*this, 0, [this](Seconds) { steer(); });
}

void BattleKeys::handleKey(std::string_view key, bool down) {
  using enum MoveDirection;
  static constexpr MoveKey kMoveKeys[] = {{"a", Left}, {"left", Left}, {"d", Right}, {"right", Right},
                                          {"w", Up},   {"up", Up},     {"s", Down},  {"down", Down}};
  // Only presses are left to the focused field; a release still counts, or a key held before would
  // stay down.
  if (down && Director::getInstance().keyboard().focus) return;

  if (const auto* move = std::ranges::find(kMoveKeys, key, &MoveKey::key); move != std::end(kMoveKeys)) {
    // Erased first even on a press, so a repeated key is held once and becomes the latest.
    std::erase(m_heldMoves, move);
    if (down) m_heldMoves.push_back(move);
    return steer();
  }

  const auto* button = std::ranges::find(kButtonKeys, key, &ButtonKey::key);
  if (button == std::end(kButtonKeys)) return;
  // Press and release use separate objects, joined by the number alone: "space" is 101 and
  // "escape" 110.
  HudFinger finger(kMoveFinger + 1 + static_cast<int>(button - kButtonKeys));
  if (down)
    finger.press(button->control);
  else
    finger.lift();
}

void BattleKeys::steer() {
  std::optional<MoveDirection> direction;
  // The latest held key that can steer wins: "a" then "d" goes right, and letting go of "d" goes
  // left again. With none, the finger gets no direction.
  for (const MoveKey* move : m_heldMoves) {
    if (HudFinger::canSteer(move->direction)) direction = move->direction;
  }
  m_moveFinger.steer(direction);
}

}  // namespace dusk
