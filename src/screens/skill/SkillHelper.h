#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace dusk {

class SkillDataParser;
class Widget;
struct SkillReceipt;
struct SkillRow;

namespace SkillHelper {

inline constexpr const char* kEffectSheet = "interface/actionFile/skillEffectSheet.plist";

// Shows a skill's icon and, if the cell has a line for it, its level. Skill 0 leaves the cell empty.
void setSkillCell(Widget& cell, const SkillDataParser& skills, int skillId);

// Whether the hero can pay for reaching that row; if not, a toast says what is short.
bool checkIfSatisfy(const SkillDataParser& skills, const SkillRow& reached);
bool ifSkillCanUpgradeBySkillIdAndHeroId(int skillId, int heroId);

// Takes the reply to learning or upgrading into the player model.
void applyReceipt(int heroId, const SkillReceipt& receipt);
void showCostPaid(const SkillRow& reached);

enum class Effect { Upgrade, Open, EquipScr, EquipPath, EquipDec };
// Plays once in the middle of `cell`, but as a child of `screen`, where no page clips it.
Sprite& playEffect(Node& screen, Effect effect, const Node& cell, std::function<void()> onDone = {});

}  // namespace SkillHelper
}  // namespace dusk
