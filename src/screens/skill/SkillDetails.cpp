/*
 * Redraws the skill panel from the skill's state and its next row. Three cases run through all of
 * it: no skill, where state is empty; a skill that can still rise, where next is set; and one at
 * its top level, where next is null. updateRightSkillDesc settles the case and shows or hides the
 * common widgets, then hands over to the helpers for text, cost and buttons.
 */
#include "screens/skill/SkillDetails.h"

#include <fmt/core.h>

#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataHelper.h"
#include "screens/skill/SkillDataParser.h"
#include "screens/skill/SkillHelper.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

// Indexed by the value of SKILL_STATE_TAG, so the order must follow that enum.
constexpr const char* SKILL_STATE_TO_NAME[] = {"未学习", "已学习", "已装备"};
constexpr const char* kValues[] = {"skill_Image",    "skillName_Text", "skillType_Text",   "skillState_Text",
                                   "sillLevel_Text", "cdtime_Text",    "skillLevelUp_Text"};
constexpr const char* kCostCaptions[] = {"skillUpDesc_Image", "needLvDesc_Text", "NeedSilverDesc_Text",
                                         "needPropDesc_Text"};

void describe(Widget& panel, const SkillRow& skill, SKILL_STATE_TAG state) {
  Paragraph runs;
  for (const auto& piece : DataHelper::parserSkillDesListBySkillInfoDesc(skill.Describe))
    runs.push_back({piece.str, piece.color});
  Widget& room = panel.get("skillDesc_Panel");
  room.addChild(RichTextWidget::createEffectList(room.contentSize(), runs))
      .setPosition(0, room.contentSize().height / 2);

  panel.get<Text>("skillName_Text").setText(skill.Name);
  panel.get<Text>("skillType_Text")
      .setText(skill.Type == SkillType::PASSIVITY_SKILL ? "被动技能" : "主动技能");
  panel.get<Text>("skillState_Text").setText(SKILL_STATE_TO_NAME[static_cast<int>(state)]);
  panel.get<Text>("sillLevel_Text").setNumber(skill.SkillLv);
  // A negative cooldown stands for none and is shown as a word.
  panel.get<Text>("cdtime_Text").setText(skill.CdTime < 0 ? "无" : fmt::format("{}", skill.CdTime));
  panel.get<Text>("skillLevelUp_Text").setText(state == SKILL_STATE_TAG::UN_LEARN ? "技能学习" : "技能升级");
}

// Without a next row the two amounts become empty texts and the item cell is hidden, so nothing
// remains of the skill shown before.
void showCost(Widget& panel, const SkillRow* next, int heroLevel) {
  const auto showNeed = [&](const char* name, int needed, int held) {
    Text& text = panel.get<Text>(name);
    text.setText(next ? std::to_string(needed) : "");
    text.setTextColor(TextColor::ofCost(needed <= held));
  };
  showNeed("needHeroLevel_Text", next ? next->Lv : 0, heroLevel);
  showNeed("needMoeny_Text", next ? next->Silver : 0, DataHelper::countOwned(item::kSilver));

  auto& cell = panel.get<ImageView>("goodsModelCell1_Image");
  cell.setVisible(next && next->ItemId > ItemId{});
  // The cell is visible only when next is set, which is what allows the lines below to read it.
  if (!cell.isVisible()) return;
  DataHelper::reloadRewardPropCell(cell, next->ItemId, next->Num);
  PropDescLayer::showWhilePressed(cell, next->ItemId);
}

// An empty state equals no tag, so learn, unload and equip are all hidden for skill 0. When the
// skill can rise, the unload or equip button mirrors the upgrade button around the learn button's
// place: with learn at x 300 and upgrade at 400 it goes to 200. Otherwise it takes 300 itself.
void showButtons(Widget& panel, std::optional<SKILL_STATE_TAG> state, bool canRise) {
  Widget& learn = panel.get("learn_Button");
  Widget& upgrade = panel.get("upGrade_Button");
  learn.setVisible(state == SKILL_STATE_TAG::UN_LEARN);
  upgrade.setVisible(canRise && !learn.isVisible());
  // Beside the upgrade button, or alone in the middle.
  const float x = canRise ? 2 * learn.position().x - upgrade.position().x : learn.position().x;
  for (const auto& [name, shownFor] :
       {std::pair{"unLoad_Button", SKILL_STATE_TAG::EQUIP}, {"equip_Button", SKILL_STATE_TAG::UN_EQUIP}}) {
    panel.get(name).setVisible(state == shownFor);
    panel.get(name).setPositionX(x);
  }
}

}  // namespace

void updateRightSkillDesc(Widget& panel, const SkillDataParser& skills, int skillId) {
  const auto state = skillId != 0 ? std::optional(skills.stateOf(skillId)) : std::nullopt;
  const SkillRow* next = state ? skills.nextRowOf(skillId) : nullptr;
  // describe adds a new rich text on each call, so the last one has to go first, also when no
  // skill follows it.
  panel.get("skillDesc_Panel").removeAllChildren();
  for (const char* name : kValues) panel.get(name).setVisible(state.has_value());
  // The captions stay for skill 0 and disappear at the top level, where topLevel_Text takes their
  // place.
  for (const char* name : kCostCaptions) panel.get(name).setVisible(next || !state);
  panel.get("topLevel_Text").setVisible(state && !next);
  SkillHelper::setSkillCell(panel.get("skill_Image"), skills, skillId);
  if (state) describe(panel, skills.rowOf(skillId), *state);
  showCost(panel, next, skills.hero().Level);
  showButtons(panel, state, next != nullptr);
}

}  // namespace dusk
