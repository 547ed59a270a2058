#pragma once

#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"

namespace dusk {

enum class SlotAction { Equip = 0, TakeOff = 1 };

// Puts a learned skill into a slot, in place of what is there, or takes it out.
struct SetSkillSlot {
  static constexpr int kCommand = 28;
  SlotAction Ty = SlotAction::Equip;
  int HeroId = 0;
  int SkillId = 0;
  int SkillIndex = 0;  // the slot, from 1
  WIRE_FIELDS(Ty, HeroId, SkillId, SkillIndex)

  using Reply = EmptyReply;
};

// What is left after paying for a skill.
struct SkillReceipt {
  int Coin = 0;
  int ItemSuper = 0;  // skill stones
  int ItemGod = 0;    // rebuild stones
  std::vector<LearnedSkill> SkillList;
  WIRE_FIELDS(Coin, ItemSuper, ItemGod, SkillList)
};

struct LearnSkill {
  static constexpr int kCommand = 29;
  int HeroId = 0;
  int SkillId = 0;
  WIRE_FIELDS(HeroId, SkillId)

  using Reply = SkillReceipt;
};

struct UpgradeSkill {
  static constexpr int kCommand = 30;
  int HeroId = 0;
  int SkillId = 0;
  WIRE_FIELDS(HeroId, SkillId)

  using Reply = SkillReceipt;
};

}  // namespace dusk
