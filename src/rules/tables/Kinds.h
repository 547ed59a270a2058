#pragma once

namespace dusk {

// `Equip.Type`. What `SubType` means depends on it.
enum class GoodsType { INVALID = 0, EQUIP = 1, WEAPON = 2, PROP = 3, COMPONENT = 4 };

// `Skill.Type`. Weapon skills are carried by weapons and never learned.
enum class SkillType { PASSIVITY_SKILL = 0, ACTIVE_SKILL = 1, WEAPON_SKILL = 2 };

// `Drop.Type`: how a group is drawn.
enum class DropType { Independent = 1, OneOf = 2 };

}  // namespace dusk
