/*
 * Turns touches on a move pad and a shooting pad into PadEvents. The touch handlers keep the
 * state, namely which pad is held, the direction and the aim angle, and onFrame sends the
 * direction and angle again every frame. Starting and ceasing fire and stopping go out at once, on
 * press and release. A finger belongs to the pad on which it began, wherever it moves later.
 */
#include "battle/hud/controls/Joystick.h"

#include <array>
#include <glm/geometric.hpp>

#include "core/config/Screen.h"
#include "core/global/DebugLog.h"
#include "core/global/Timers.h"
#include "core/state/FileHelper.h"
#include "engine/render/Sprite.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kMovePadScale = 0.8f;
constexpr Vec2 kMovePadCorner{80, 80};
constexpr float kShootPadBottom = 40;
constexpr float kTwoWayShootInset = 220;
constexpr float kFourWayShootInset = 200;
constexpr int kKnobZ = 1;

// The aim follows a finger only after this many ticks, so that a quick tap fires without turning it.
constexpr int kAimHoldTicks = 5;
// Five of these make the wait about 0.05 s.
constexpr Seconds kHoldTick = 0.01;

// Brings the angle into 0 up to but not including 360, so -90 becomes 270.
float degreesOf(Vec2 offset) {
  const auto degrees = static_cast<float>(CalUtil::calTwoPosDeg({0, 0}, offset));
  return std::fmod(degrees + 360, 360.f);
}

Sprite& addCentred(Node& parent, std::string_view image) {
  auto& sprite = parent.add<Sprite>(image);
  sprite.setPosition(parent.contentSize().center());
  return sprite;
}

}  // namespace

// A hidden pad takes no touches, which is how a control scheme switches it off. The test uses the
// bounding rectangle, so the corners outside the drawn circle count too.
bool JoystickWithDirector::Pad::contains(Vec2 point) const {
  return background->isVisible() && background->boundingBox().contains(point);
}

void JoystickWithDirector::Pad::setHeld(bool on) {
  held = on;
  knob->setScale(on ? kPressedScale : 1);
  if (!on) knob->setPosition(background->position());
}

// The knob stops at the rim: with a radius of 100, a pull of (300, 400) gives (60, 80). Only
// offsets longer than the radius are normalized, so a zero offset is never divided by its length.
Vec2 JoystickWithDirector::Pad::dragTo(Vec2 point) const {
  const float radius = background->boundingBox().width / 2;
  Vec2 offset = point - background->position();
  if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
  knob->setPosition(background->position() + offset);
  return offset;
}

JoystickWithDirector::JoystickWithDirector(PadEvents events)
    : JoystickWithDirector(std::move(events), kTwoWayShootInset) {}

JoystickWithDirector::JoystickWithDirector(PadEvents events, float shootInset) : m_events(std::move(events)) {
  setName("JoystickWithDirector");
  setContentSize(Screen::size());
  // The settings are read just once, so a changed scheme needs a new joystick.
  const LocalSettings& settings = FileHelper::Config();

  m_move = addPad("interface/joyStick/Pic_JoyStick_dir.png", kMovePadCorner, kMovePadScale,
                  settings.DirControl == ControlStyle::Joystick);
  m_move.background->setName("joystickBg");
  addMoveMark();

  m_shoot = addPad("interface/joyStick/Pic_JoyStick.png", {Screen::width() - shootInset, kShootPadBottom}, 1,
                   settings.ShootType == ControlStyle::Joystick);
  m_shoot.background->setName("shootJoystickBg");
  // Transparent instead of invisible, because contains() refuses an invisible background.
  m_shoot.background->setOpacity(0);
  const Sprite& mark = addCentred(*m_shoot.background, "interface/joyStick/Pic_JoyStick_shootRect.png");
  // Half the mark's width is the dead zone within which a drag gives no aim.
  m_notRotateR = mark.contentSize().width / 2;

  const auto forEach = [this](void (JoystickWithDirector::*handle)(const Touch&)) {
    return [this, handle](std::span<const Touch> touches) {
      for (const Touch& touch : touches) (this->*handle)(touch);
    };
  };
  onTouches({.began = forEach(&JoystickWithDirector::handleTouchBegan),
             .moved = forEach(&JoystickWithDirector::handleTouchMoved),
             .ended = forEach(&JoystickWithDirector::handleTouchEnded),
             .cancelled = forEach(&JoystickWithDirector::handleTouchCancel),
             .priority = -1});
  enableFrameUpdates();
}

JoystickWithDirector::Pad JoystickWithDirector::addPad(std::string_view knobImage, Vec2 corner, float scale,
                                                       bool shown) {
  const Pad pad{&add<Sprite>("interface/joyStick/Pic_JoyStick_Bg.png"),
                &addChild(make<Sprite>(knobImage), kKnobZ)};
  pad.background->setScale(scale);
  for (Sprite* part : {pad.background, pad.knob}) {
    // The corner is where the scaled background begins: one 200 wide at scale 0.8 and corner 80
    // has its centre at 160. The knob is not scaled along, since setHeld sets its scale outright.
    part->setPosition(corner + pad.background->contentSize().center() * scale);
    part->setVisible(shown);
  }
  return pad;
}

Sprite& JoystickWithDirector::addMoveMark() {
  return addCentred(*m_move.background, "interface/joyStick/Pic_JoyStick_dirBg.png");
}

MoveDirection JoystickWithDirector::directionOf(Vec2 offset) const {
  return offset.x >= 0 ? MoveDirection::Right : MoveDirection::Left;
}

void JoystickWithDirector::handleTouchBegan(const Touch& touch) {
  if (m_move.contains(touch.position)) {
    m_move.setHeld(true);
  } else if (m_shoot.contains(touch.position)) {
    m_shoot.setHeld(true);
    // Capped at the threshold, which is all that handleTouchMoved asks about.
    const auto tick = [this] { m_holdTicks = std::min(m_holdTicks + 1, kAimHoldTicks); };
    StartNodeTimer(*this, tick, kHoldTick, true);
    // Fire begins with the press, at the aim the unit already has; m_angle stays empty until the
    // hold is long enough and the finger leaves the dead zone.
    m_events.fire(true);
  }
}

void JoystickWithDirector::handleTouchMoved(const Touch& touch) {
  if (m_move.held && m_move.contains(touch.start)) {
    m_direction = directionOf(m_move.dragTo(touch.position));
  } else if (m_shoot.held && m_shoot.contains(touch.start) && m_holdTicks >= kAimHoldTicks) {
    const Vec2 offset = m_shoot.dragTo(touch.position);
    // Back inside the dead zone the angle is cleared, so onFrame sends no aim and the unit keeps
    // its last one.
    m_angle = glm::length(offset) >= m_notRotateR ? std::optional(degreesOf(offset)) : std::nullopt;
  }
}

// Goes by where the touch began, so a finger lifted far outside its pad still releases it.
void JoystickWithDirector::handleTouchEnded(const Touch& touch) {
  if (m_move.contains(touch.start)) releaseLeftTouch();
  if (m_shoot.contains(touch.start)) releaseRightTouch();
}

// Handled as a lift, or the unit would go on walking or firing after the system takes the touch
// away.
void JoystickWithDirector::handleTouchCancel(const Touch& touch) {
  print("{}:handleTouchCancel touchPos {} {}", name(), touch.position.x, touch.position.y);
  handleTouchEnded(touch);
}

// Also called from outside, by the HUD's rebuild and the skill prompts. Without a held pad it
// sends nothing, and a finger still down is ignored until it presses anew.
void JoystickWithDirector::releaseLeftTouch() {
  if (!m_move.held) return;
  m_move.setHeld(false);
  m_direction.reset();
  m_events.stop();
}

void JoystickWithDirector::releaseRightTouch() {
  if (!m_shoot.held) return;
  m_shoot.setHeld(false);
  m_angle.reset();
  StopNodeTimer(*this);
  // The next press has to wait out the hold again before it can aim.
  m_holdTicks = 0;
  m_events.fire(false);
}

// A resting finger causes no touch events, yet a vehicle gains speed per command, so the direction
// has to be repeated.
void JoystickWithDirector::onFrame(Seconds) {
  if (m_direction) m_events.move(*m_direction);
  if (m_angle) m_events.aim(*m_angle);
}

JoystickWithFourDirector::JoystickWithFourDirector(PadEvents events)
    : JoystickWithDirector(std::move(events), kFourWayShootInset) {
  setName("JoystickWithFourDirector");
  // The base constructor has already laid one mark; this second one, turned by 90, crosses it.
  addMoveMark().setRotation(90);
}

MoveDirection JoystickWithFourDirector::directionOf(Vec2 offset) const {
  using enum MoveDirection;
  constexpr std::array kByQuarter{Right, Up, Left, Down};
  // Adding 45 centres each quarter on its axis: 100 gives 145 and index 1, Up, while 350 gives 395
  // and index 4, which wraps to 0, Right.
  return kByQuarter[static_cast<std::size_t>((degreesOf(offset) + 45) / 90) % kByQuarter.size()];
}

}  // namespace dusk
