/*
 * Draws skill cells, checks costs, takes the server's receipt into the player model and plays the
 * skill effects. There are two cost checks: checkIfSatisfy goes through checkCost and can tell the
 * player what is short, while ifSkillCanUpgradeBySkillIdAndHeroId only answers yes or no. The row
 * passed as reached is the level being paid for, not the one the hero has.
 */
#include "screens/skill/SkillHelper.h"

#include <fmt/core.h>

#include "core/effects/ActionUtil.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Skills.h"
#include "rules/protocol/commands/Skills.h"
#include "screens/skill/SkillDataParser.h"
#include "ui/screen/CostCheck.h"

namespace dusk::SkillHelper {
namespace {

constexpr int kUnlearnedOpacity = 100;
constexpr int kEffectOrder = 50;

struct EffectFrames {
  const char* format;
  int count;
  Seconds frameTime;
};

// In the order of Effect.
constexpr EffectFrames kEffects[] = {{"skillUpgradeEffect%d_actionFile.png", 17, 0.04},
                                     {"skillOpenEffect%d_actionFile.png", 6, 0.04},
                                     {"skillEquip1Effect%d_actionFile.png", 16, 0.04},
                                     {"skillEquip3Effect%d_actionFile.png", 9, 0.1},
                                     {"skillEquip2Effect%d_actionFile.png", 6, 0.04}};

}  // namespace

void setSkillCell(Widget& cell, const SkillDataParser& skills, int skillId) {
  auto& icon = cell.get<ImageView>("icon_Image");
  icon.setVisible(skillId != 0);
  if (skillId != 0) icon.setImage(DataJsonHelper::getSkillIconPathByItemId(skillId));

  Text* level = cell.find<Text>("Lv_Text");
  // A cell without a level line gets only its icon: neither the level background nor the opacity
  // is touched.
  if (!level) return;
  level->setVisible(skillId != 0);
  cell.get("LvBg_Image").setVisible(skillId != 0);
  if (skillId == 0) return;
  const bool learned = skills.stateOf(skillId) != SKILL_STATE_TAG::UN_LEARN;
  level->setText(learned ? fmt::format("LV.{}", skills.rowOf(skillId).SkillLv) : "未学习");
  // Set in both cases, so a cell that showed an unlearned skill returns to full opacity when it is
  // filled with a learned one.
  icon.setOpacity(learned ? 255 : kUnlearnedOpacity);
}

bool checkIfSatisfy(const SkillDataParser& skills, const SkillRow& reached) {
  return checkCost({.level = reached.Lv,
                    .heroLevel = skills.hero().Level,
                    .levelError = ErrorCode::SkillNeedsLevel,
                    .silver = reached.Silver,
                    .item = reached.ItemId,
                    .itemCount = reached.Num});
}

// Answers for learned skills only. An unknown hero or an unlearned skill gives level 0 and with it
// no next row, so the hero pointer is read only when it is set.
bool ifSkillCanUpgradeBySkillIdAndHeroId(int skillId, int heroId) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(heroId);
  const int level = hero ? levelOfSkill(hero->SkillList, skillId) : 0;
  const SkillRow* next = level > 0 ? findSkill(tables(), skillId, level + 1) : nullptr;
  return next && next->Lv <= hero->Level && next->Silver <= DataHelper::countOwned(item::kSilver) &&
         next->Num <= DataHelper::countOwned(next->ItemId);
}

void applyReceipt(int heroId, const SkillReceipt& receipt) {
  PlayMgr& player = PlayMgr::getInstance();
  for (const auto& [stone, left] :
       {std::pair{item::kSkillStone, receipt.ItemSuper}, {item::kRebuildStone, receipt.ItemGod}}) {
    // A stone the player has no record of is passed over, as there is no pack entry to update.
    if (const auto owned = DataHelper::getGoodsInfoByItemId(stone)) player.updatePackNum(owned->Id, left);
  }
  for (const LearnedSkill& skill : receipt.SkillList) {
    const HeroRecord* hero = player.getHeroIdData(heroId);
    // A newly learned skill is added to the hero before its level is set; for a known one only the
    // level changes.
    if (hero && levelOfSkill(hero->SkillList, skill.SkillId) == 0) player.addHeroSkill(heroId, skill);
    player.setSkillLvBySkillId(heroId, skill.SkillId, skill.SkillLv);
  }
  Data::getInstance().setUserData(Balances{.Coin = receipt.Coin});
  // Comes after the new coin balance has been stored, so that the display is not refreshed ahead
  // of it.
  IndexHelper::updateMoney();
}

void showCostPaid(const SkillRow& reached) {
  std::vector<RewardEntry> paid{{item::kSilver, reached.Silver}};
  // A level may cost silver alone, in which case the toast lists no item.
  if (reached.ItemId > ItemId{}) paid.push_back({reached.ItemId, reached.Num});
  DataHelper::createBarOfAddOrSum(DataHelper::AmountToast::Spent, paid);
}

Sprite& playEffect(Node& screen, Effect effect, const Node& cell, std::function<void()> onDone) {
  // The effect's value is the index into the table, so a new effect needs its row at the same
  // place. EquipPath, value 3, plays 9 frames of 0.1 seconds, 0.9 in all.
  const EffectFrames& frames = kEffects[static_cast<int>(effect)];
  Owned<Sprite> sprite =
      ActionUtil::SequenceFrame(kEffectSheet, frames.format, frames.count, frames.frameTime,
                                {.loop = false, .onDone = std::move(onDone)});
  if (!sprite) throw std::runtime_error("the skills' effects are missing");
  sprite->setScale(2);
  // The cell lies in another parent, so its centre is taken in world coordinates and converted to
  // those of the screen.
  sprite->setPosition(screen.worldToLocal(cell.worldRect().center()));
  return screen.addChild(std::move(sprite), kEffectOrder);
}

}  // namespace dusk::SkillHelper
