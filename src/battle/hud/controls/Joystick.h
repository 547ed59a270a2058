#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace dusk {

class Sprite;

// The numbers are those that `Hero::answerMoving` takes.
enum class MoveDirection { Left = -1, Right = 1, Up = 2, Down = -2 };

// What the pads report. The first and the last are called every frame while they hold.
struct PadEvents {
  std::function<void(MoveDirection)> move;
  std::function<void()> stop;
  std::function<void(bool firing)> fire;
  std::function<void(float degrees)> aim;  // in [0, 360), counter-clockwise from the right
};

// The two pads of a battle: one that moves left and right, and one that fires and aims. A touch belongs to
// the pad on which it began. A pad that the settings replace by other controls is hidden and inert.
class JoystickWithDirector : public Node {
 public:
  explicit JoystickWithDirector(PadEvents events);

  // As if the finger were lifted: it steers no more, and the pad waits for a new press.
  void releaseLeftTouch();
  void releaseRightTouch();

  Sprite& joystickBg() const { return *m_move.background; }
  Sprite& shootJoystickBg() const { return *m_shoot.background; }

 protected:
  // `shootInset` is the distance from the aim pad's left side to the screen's right edge.
  JoystickWithDirector(PadEvents events, float shootInset);

  virtual MoveDirection directionOf(Vec2 offset) const;
  Sprite& addMoveMark();
  void onFrame(Seconds) override;

 private:
  struct Pad {
    Sprite* background = nullptr;
    Sprite* knob = nullptr;
    bool held = false;

    bool contains(Vec2 point) const;
    void setHeld(bool on);
    // Answers where the knob ends up, from the centre.
    Vec2 dragTo(Vec2 point) const;
  };

  Pad addPad(std::string_view knobImage, Vec2 corner, float scale, bool shown);
  void handleTouchBegan(const Touch& touch);
  void handleTouchMoved(const Touch& touch);
  void handleTouchEnded(const Touch& touch);
  void handleTouchCancel(const Touch& touch);

  PadEvents m_events;
  Pad m_move;
  Pad m_shoot;
  float m_notRotateR = 0;  // the aim pad's dead zone
  std::optional<MoveDirection> m_direction;
  std::optional<float> m_angle;  // while the aim knob is outside the dead zone
  int m_holdTicks = 0;
};

// An aircraft's pads: it moves up and down as well.
class JoystickWithFourDirector final : public JoystickWithDirector {
 public:
  explicit JoystickWithFourDirector(PadEvents events);

 private:
  MoveDirection directionOf(Vec2 offset) const override;
};

}  // namespace dusk
