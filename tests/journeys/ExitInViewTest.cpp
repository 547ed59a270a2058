// The walk to a stage's exit: at every window size and on every map, the exit and the ground before it stay
// clear of the HUD's controls, so that the player sees where the stage ends.

#include <fmt/format.h>

#include <set>

#include "HudJourney.h"
#include "battle/world/Map.h"
#include "core/state/Tables.h"
#include "pilot/Sight.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::test {
namespace {

// The controls of every scheme, as far as the current one shows them.
constexpr const char* kControls[] = {
    "joystickBg",    "shootJoystickBg",  "left_Button",       "right_Button",       "up_Button",
    "down_Button",   "Button_Jump",      "Button_Skill1",     "Button_Skill2",      "Button_Skill3",
    "Button_Skill4", "Image_BloodAddBg", "Image_BulletAddBg", "Button_ChangeGunBg", "zaiju",
};
// How far before the exit the player must see the ground, and how fast he walks there.
constexpr float kApproach = 400;

std::vector<Rect> controlRects() {
  std::vector<Rect> rects;
  for (const char* name : kControls) {
    if (const Node* control = pilot::findOnScreen({name})) rects.push_back(control->worldRect());
  }
  return rects;
}

Rect bodyOnScreen(const MonsterBase& unit) {
  const float height = unit.config.bodyH + unit.config.headH;
  const Rect onMap{unit.position().x - unit.config.bodyW / 2, unit.getMinY(), unit.config.bodyW, height};
  return unit.parent()->toWorld().apply(onMap);
}

// One stage on each map of the campaign and of the arena.
std::vector<int> stageOfEachMap() {
  std::set<std::string> seen;
  std::vector<int> stages;
  for (const CopyRow& row : tables().Copy) {
    if (row.City > 0 && seen.insert(row.Scene).second) stages.push_back(row.Id);
  }
  return stages;
}

class ExitInView : public HudJourney, public testing::WithParamInterface<Size> {};

TEST_P(ExitInView, NoControlCoversTheExitOrTheGroundBeforeIt) {
  options.frameSize = GetParam();
  launch();
  arrive(80);
  for (const ControlStyle style : {ControlStyle::Joystick, ControlStyle::Buttons}) {
    chooseControls(style, style);
    for (const int stage : stageOfEachMap()) {
      play({fmt::format("battle {} 0", stage), "wait 1"});
      const Map& map = tools().map();
      const Vec2 door = map.getDoorPos();
      // The player comes from the side where the map goes on.
      const float inward = door.x > map.size().width / 2 ? -1.f : 1.f;
      hero().setPositionWithBody(door + Vec2{inward * kApproach, hero().config.bodyH});
      play("wait 2");
      const char* key = inward < 0 ? "d" : "a";
      play(fmt::format("key {} down", key));
      const std::string where =
          fmt::format("{} at {}x{}, stage {}", style == ControlStyle::Joystick ? "joystick" : "buttons",
                      GetParam().width, GetParam().height, stage);
      const auto beforeTheExit = [&] { return (hero().position().x - door.x) * inward > 0; };
      while (beforeTheExit()) {
        play("wait 0.1");
        const Rect body = bodyOnScreen(hero());
        for (const Rect& control : controlRects()) ASSERT_FALSE(body.intersects(control)) << where;
        ASSERT_LT(std::abs(hero().position().x - door.x), kApproach + 60)
            << where << ": the hero went astray, at " << hero().position().x << " for " << door.x;
      }
      play(fmt::format("key {} up", key));
      loginAgain();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ExitInView, testing::Values(Size{960, 640}, Size{1136, 640}, Size{1024, 768}));

}  // namespace
}  // namespace dusk::test
