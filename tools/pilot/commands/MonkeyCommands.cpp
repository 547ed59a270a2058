// A player who does anything at any moment, to find crashes and dead ends. The game's seed decides what.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/native/HostCallbacks.h"
#include "core/state/Data.h"
#include "engine/base/Random.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace dusk::pilot {
namespace {

// When no button has taken a press for this long, there is no way on.
constexpr Seconds kDeadEnd = 90;
// Drawing can go wrong too, but is too slow for every frame.
constexpr int kTurnsPerDrawing = 40;
constexpr int kFingers = 3;
constexpr const char* kKeys[] = {"a", "d", "w", "s", "left", "right", "space",  "q",      "e",
                                 "r", "f", "1", "2", "3",    "4",     "escape", "return", "backspace"};
constexpr const char* kTexts[] = {"a", "暮色", " ", "'\"%s{}<b>", "0123456789012345678901234567890123456789"};

class Monkey {
 public:
  explicit Monkey(Pilot& pilot)
      : m_pilot(pilot),
        m_director(pilot.director()),
        m_random(pilot.game().options().seed.value_or(0) << 32 | m_director.frameCount()) {}

  Answer play(Seconds duration) {
    const std::size_t knownErrors = m_pilot.errors().size();
    const Seconds end = now() + duration;
    for (int turn = 1; now() < end; ++turn) {
      act();
      m_pilot.step();
      if (turn % kTurnsPerDrawing == 0) m_pilot.draw();
      if (m_pilot.errors().size() > knownErrors) fail(m_pilot.errors()[knownErrors]);
      if (now() - m_lastPress > kDeadEnd) fail("nothing takes a press any more");
    }
    letGo();
    return {{"presses", m_presses}, {"widgets", static_cast<int>(m_pressed.size())}};
  }

 private:
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };

  void act() {
    static constexpr Habit kHabits[] = {
        {44, &Monkey::tapWidget}, {8, &Monkey::tapAnywhere}, {6, &Monkey::tapTwoAtOnce},
        {8, &Monkey::drag},       {3, &Monkey::hold},        {10, &Monkey::useKeyboard},
        {1, &Monkey::minimise},   {4, &Monkey::makeHeadway}, {16, &Monkey::idle}};
    int roll = m_random.upTo(100);
    for (const Habit& habit : kHabits) {
      if ((roll -= habit.percent) <= 0) return (this->*habit.act)();
    }
  }

  void tapWidget() { tap(someWidget()); }
  void tapAnywhere() { tap(somePlace()); }

  void tapTwoAtOnce() {
    press(0, someWidget());
    press(1, someWidget());
    m_pilot.step();
    lift(0);
    m_pilot.wait(m_random.between(0, 2) * kFrameTime);
    lift(1);
  }

  void drag() {
    const Vec2 from = someWidget();
    const Vec2 to = somePlace();
    const int frames = m_random.upTo(20);
    press(0, from);
    for (int frame = 1; frame <= frames && touches().isDown(0); ++frame) {
      touches().move(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
      m_pilot.step();
    }
    lift(0);
  }

  // The last finger stays where it is while the others go on.
  void hold() { touches().isDown(kFingers - 1) ? lift(kFingers - 1) : press(kFingers - 1, someWidget()); }

  void useKeyboard() {
    Keyboard& keyboard = m_director.keyboard();
    if (keyboard.focus) m_director.trap([&] { keyboard.typed.emit(pick(kTexts)); });
    const std::string key = pick(kKeys);
    const bool down = m_heldKeys.erase(key) == 0;
    if (down) m_heldKeys.insert(key);
    m_director.trap([&] { keyboard.key.emit(key, down); });
  }

  void minimise() {
    letGo();
    m_director.trap([] { hostHomeKeyEvent(HomeKey::Background); });
    m_pilot.clock().advance(m_random.upTo(600));
    m_director.trap([] { hostHomeKeyEvent(HomeKey::Foreground); });
  }

  // Chance alone would hardly ever get through a guide, into a battle or to the end of one.
  void makeHeadway() {
    letGo();
    m_pilot.run("follow 1");
    const GameStatus status = Data::getInstance().Status;
    if (status == GameStatus::Battle) m_pilot.run("fight 8");
    if (status == GameStatus::Hub) walkToPortal();
  }

  void walkToPortal() {
    const Size screen = m_director.visibleSize();
    for (int stride = 0; stride < 3; ++stride) {
      tap({screen.width * 0.9f, screen.height * 0.3f});
      m_pilot.wait(1);
    }
  }

  void idle() { m_pilot.wait(m_random.real(0, 1.2)); }

  void tap(Vec2 place) {
    press(0, place);
    m_pilot.step();
    lift(0);
  }

  void press(int finger, Vec2 place) {
    std::vector<Handle<Widget>> unpressed;
    for (Widget* widget : widgets()) {
      if (!widget->isPressed()) unpressed.emplace_back(widget);
    }
    touches().down(finger, place);
    for (const Handle<Widget>& widget : unpressed) {
      if (!widget || !widget->isPressed()) continue;
      ++m_presses;
      m_pressed.insert(widget->name());
      // A bare panel is most likely a shield.
      if (dynamic_cast<const Button*>(widget.get())) m_lastPress = now();
    }
  }

  void lift(int finger) {
    if (touches().isDown(finger)) touches().up(finger);
  }

  void letGo() {
    m_director.trap([&] {
      touches().cancelAll();
      for (const std::string& key : std::exchange(m_heldKeys, {})) m_director.keyboard().key.emit(key, false);
    });
  }

  static std::vector<Widget*> widgets() {
    std::vector<Widget*> found;
    for (Node* node : shownNodes()) {
      auto* widget = dynamic_cast<Widget*>(node);
      if (widget && widget->isTouchEnabled() && rectOnScreen(*widget)) found.push_back(widget);
    }
    return found;
  }

  // Mostly one that a finger can reach, as a player taps what he sees; otherwise any, covered or not, so that
  // shields and masks are tried too. Either way it favours those in front. Without the first, the one way on
  // of a cover over a busy screen, such as the retry rings, could go untapped for longer than a dead end.
  Vec2 someWidget() {
    std::vector<Widget*> all = widgets();
    if (all.empty()) return somePlace();
    if (m_random.upTo(4) > 1) {
      std::vector<std::pair<const Node*, Vec2>> middles;
      for (const Widget* widget : all) middles.emplace_back(widget, rectOnScreen(*widget)->center());
      const std::vector<bool> reached = touches().reaches(middles);
      std::vector<Widget*> reachable;
      for (std::size_t i = 0; i < all.size(); ++i) {
        if (reached[i]) reachable.push_back(all[i]);
      }
      if (!reachable.empty()) all = std::move(reachable);
    }
    const int last = static_cast<int>(all.size()) - 1;
    const int one = m_random.between(0, last);
    return rectOnScreen(*all[std::max(one, m_random.between(0, last))])->center();
  }

  Vec2 somePlace() {
    const Size screen = m_director.visibleSize();
    const double x = m_random.real(0, screen.width);
    return {x, m_random.real(0, screen.height)};
  }

  template <std::size_t N>
  const char* pick(const char* const (&choices)[N]) {
    return choices[m_random.upTo(N) - 1];
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw Failure(fmt::format("after {:.1f} s: {}", now() - m_start, why));
  }

  Seconds now() const { return static_cast<double>(m_director.frameCount()) * kFrameTime; }
  TouchDispatcher& touches() { return m_director.touches(); }

  Pilot& m_pilot;
  Director& m_director;
  Random m_random;
  Seconds m_start = now();
  Seconds m_lastPress = m_start;
  int m_presses = 0;
  std::set<std::string> m_pressed;
  std::set<std::string> m_heldKeys;
};

// Fails at the first trapped error or dead end, and leaves the game there for `shot` and `tree`.
Answer monkey(Pilot& pilot, Arguments& arguments) {
  const Seconds duration = arguments.seconds();
  arguments.end();
  return Monkey(pilot).play(duration);
}

}  // namespace

void addMonkeyCommands(Commands& commands) { commands.byName.insert({"monkey", monkey}); }

}  // namespace dusk::pilot
