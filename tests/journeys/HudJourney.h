#pragma once

#include "BattleJourney.h"
#include "battle/hud/UIBattle.h"
#include "core/state/FileHelper.h"
#include "engine/widget/Widgets.h"

namespace dusk::test {

// A journey that looks at the HUD.
class HudJourney : public BattleJourney {
 protected:
  static constexpr int kTank = 126;
  static constexpr int kAircraft = 130;

  static void chooseControls(ControlStyle moving, ControlStyle shooting);
  // For `arrive`: the lead hero wears the vehicle of that picture number.
  static std::function<void(server::Call&)> wearing(int vehiclePath);
  // The tutorial's battle without the tutorial: no monsters come, and no clock runs.
  void enterQuietField() { play({"battle 1 0", "wait 1"}); }
  // A monster that stands still, to the hero's right.
  static MonsterBase& dummy(Monster_Type rank, int life);
  static void setHp(MonsterBase& unit, double hp);
  static void kill(MonsterBase& unit);

  void holdOn(int finger, std::string_view control, Vec2 offset = {0, 0});
  void dragOn(int finger, std::string_view control, Vec2 offset);
  void pressKey(std::string_view key);

  static UIBattle& hud() { return *UIBattle::current(); }
  // Each step of the path lies anywhere below the one before.
  template <class T = Widget, class... Names>
  static T& widget(std::string_view first, Names... rest) {
    Node* node = &getWidget<Node>(hud(), first);
    ((node = &getWidget<Node>(*node, rest)), ...);
    return dynamic_cast<T&>(*node);
  }
  static std::string textOf(auto... path) { return widget<TextSource>(path...).shownText(); }
};

}  // namespace dusk::test
