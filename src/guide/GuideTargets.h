#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace dusk {

class Node;

// The widgets that a tutorial step can point at.
enum class GuideTarget {
  // The HUD. The skill is the button of the one being prompted.
  LEFTJOYSTICK,
  RIGHTJOYSTICK,
  BATTLESCENE_AUTOSIGHT_BTN,
  BATTLESCENE_SKILL_BTN,
  // The hub. The last two are the tappable parts of two NPCs.
  INDEXSCENE_BAGBTN,
  INDEXSCENE_TITLE_BTN,
  INDEXSCENE_SKILL_BTN,
  INDEXSCENE_FORGE_BTN,
  INDEXSCENE_GOBATTLE_BTN,
  INDEXSCENE_TASK_BTN,
  INDEXSCENE_MUNITIONS_BTN,
  NPCNOTICLAYER_ENTER_BTN,
  INSTANCE_BEGANGAME_BTN,
  // The backpack. The sell button is that of the page on show.
  BAG_FIRST_WEAPON_CELL,
  BAG_SELL_BTN,
  BAG_WEAPON_SELL_BREAK_BTN,
  BAG_EQUIP_SELL_BREAK_BTN,
  BAGINFO_EQUIP_BTN,
  BAG_SECOND_PLAYER_BTN,
  BAG_THIRD_PLAYER_BTN,
  BAG_EQUIP_BTN,
  BAGEQUIP_ONEKEY_WEAR,
  // Skills. The cell is that of the first equipped skill that can be upgraded.
  SKILLLAYER_HADEQUIP_SKILL_BTN,
  SKILLLAYER_UPGRADE_BTN,
  TITLELAYER_FIRST_BTN,
  TITLELAYER_EQUIP_BTN,
  // The arsenal. The open button is that of the grade of the box held.
  MUNITIONS_EQUIP_BTN,
  MUNITIONS_OPEN_BTN,
  FORGELAYER_FIRST_WEAPON,
  FORGELAYER_FIRST_EQUIP,
  FORGELAYER_HANDLE_BTN,
  FORGELAYER_EQUIP_BTN,
  TASKLAYER_MAINLINE_BTN,
  TASKLAYER_ACCEPT_BTN,
  TASKLAYER_GO_BTN,
  TASKLAYER_GETAWARD_BTN,
};

// Knows the widget behind each target, so that the tutorial needs to know no screen. Rectangles are read from
// the live widgets: a hole follows a panel that is still sliding in.
namespace WidgetPosAndSizeList {

// Call it whenever the widget is built. Of several for one target, the latest that is shown counts.
void record(GuideTarget target, Node& widget);
// In the scene's coordinates; nothing while no such widget is shown.
std::optional<Rect> rectOf(GuideTarget target);

}  // namespace WidgetPosAndSizeList
}  // namespace dusk
