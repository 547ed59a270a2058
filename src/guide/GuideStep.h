#pragma once

#include <functional>
#include <span>

namespace dusk {

// The guides, numbered from 1. A guide's id is also the number of the section that plays it.
enum class Guide {
  None,
  BASE_GUIDE,
  OPEN_BAG_AND_USE_WEAPON,
  BATTLE_FAIL,
  OPEN_BAG_AND_USE_EQUIP,
  GO_BATTLE_AFTER_USE_EQUIP,
  GO_BATTLE,
  AUTO_SIGHT,
  WEAPON_UPGRADE,
  GO_BATTLE_AFTER_WEAPON_UPGRADE,
  EQUIP_UPGRADE = 10,
  GO_BATTLE_AFTER_EQUIP_UPGRADE,
  OPEN_TASK,
  EQUIP_TITLE,
  OPEN_MUNITIONS_WEAPON,
  OPEN_MUNITIONS_EQUIP,
  TOUCH_SCREEN_SHOOT,
  SELL_WEAPON,
  SELL_EQUIP,
  GO_BATTLE_AFTER_OPEN_SKILL,
  USE_ADDHP_SKILL = 20,
  USE_ADDBULLET_SKILL,
  SKILL_GUIDE_OVER,
  GO_BATTLE_AFTER_EQUIP_TITLE,
  GO_BATTLE_AFTER_OPEN_MUNITIONS_BOX,
  GET_AWARD_AFTER_FINISH_TASK,
  GO_BATTLE_AFTER_OPEN_TITLE,
  GO_BATTLE_AFTER_OPEN_FORGE,
  GO_BATTLE_AFTER_OPEN_PART,
  GO_BATTLE_AFTER_OPEN_QD,
  GO_BATTLE_AFTER_OPEN_MUNITIONS = 30,
  GO_BATTLE_AFTER_OPEN_PVP,
  GO_BATTLE_AFTER_OPEN_ARMY,
  GO_BATTLE_AFTER_OPEN_PARTENER,
  GO_BATTLE_AFTER_USE_PARTNER_EQUIP,
  OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER,
  GO_BATTLE_AFTER_SKILL_UPGRADE,
  SKILL_UPGRADE,
  GO_BATTLE_AFTER_SELL_WEAPON_OR_EQUIP,
  GO_BATTLE_AFTER_OPEN_CARRIER,
  GO_BATTLE_AFTER_OPEN_PARTENER2 = 40,
  OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2,
  GO_BATTLE_AFTER_USE_PARTNER2_EQUIP,
  GO_BATTLE_AFTER_OPEN_TASK,
};
inline constexpr int kGuideCount = static_cast<int>(Guide::GO_BATTLE_AFTER_OPEN_TASK);

// Which guides are open and which are done. Done stays done until the next login.
namespace GuideStep {

// The guide's id on the server.
int GuideType(Guide guide);

bool isDone(Guide guide);
inline bool isOpen(Guide guide) { return !isDone(guide); }
// For this login only: the server is not told. The two box guides count as one, as do the two about selling.
void setDone(Guide guide);
// Starts afresh from the server's ids of the finished guides.
void restore(std::span<const int> finishedTypes);

// Tells the server. On its reply the guide is done and `onDone` runs; otherwise it is offered once more.
void reportGuideDone(Guide guide, std::function<void()> onDone = {}, std::function<void()> onFailed = {});

}  // namespace GuideStep
}  // namespace dusk
