/*
 * Shows, for one chosen goal at a time, its description and the players who reached it first. The
 * constructor parses the reply once and ties each goal button to its number; drawing starts in
 * onOpened. A tap goes through changeGoal, which remembers the previous goal and calls drawGoal,
 * and that redraws buttons, rows and description from the parsed data without another request.
 */
#include "screens/achievement/AchievementLayer.h"

#include <fmt/core.h>

#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/items/DisplayTexts.h"
#include "ui/controls/RankRows.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr const char* kRevealSheet = "interface/actionFile/rankEffectSheet.plist";
constexpr const char* kNormalLook = "Pic_btnDark2_common.png";
constexpr const char* kCurrentLook = "Pic_redBtn_rankListLayer.png";
constexpr Size kGoalButton{170, 60};
constexpr float kGoalZoom = -0.05f;
constexpr Size kDescriptionBox{450, 27};
constexpr float kDescriptionSize = 24;
// Beside the heading of the panel's lower well.
constexpr Vec2 kDescriptionCorner{180, 80};

// "2016年03月05日09时07分", in local time.
std::string reachedAt(std::int64_t time) {
  const DataHelper::DateTexts date = DataHelper::getYear_Month_Day(time);
  return fmt::format("{}年{}月{}日{}时{}分", date.year, date.month, date.day, date.hour, date.minute);
}

}  // namespace

AchievementLayer::AchievementLayer(const GetFirstToReach::Reply& reply)
    : FeatureScreen(FullScreen{.name = "AchievementLayer",
                               .layout = "achievementLayer.csb",
                               .title = "Pic_achievementTitle_rankListLayer.png",
                               .panels = {{"left_Panel", Side::Left}},
                               .sheets = {kRevealSheet}}) {
  m_data.parserAchievement(reply, Data::getInstance().getUserData().UId);
  ListView& goals = get<ListView>("rank_ListView");
  // The goal is taken from the button's place in the list, so the layout must keep the order of
  // ACHIEVEMENT_TYPE. The items must be buttons, and no more than kGoalCount of them, since the
  // lookup by goal throws beyond the last one.
  for (int number = 1; Node * item : goals.items()) {
    auto& button = *static_cast<Button*>(item);
    const auto goal = static_cast<ACHIEVEMENT_TYPE>(number);
    button.setTag(number);
    button.setZoomScale(kGoalZoom);
    button.get("hadGet_Image").setVisible(m_data.getIfAchievementByType(goal));
    button.onTap([this, goal] { changeGoal(goal); });
    ++number;
  }
  m_goalPager.emplace(goals, get<Button>("up_Button"), get<Button>("down_Button"));
  for (int index = 1; index <= AchievementLayerDataParser::kShown; ++index)
    get(fmt::format("Cell{}_Image", index)).setVisible(false);
}

void AchievementLayer::onOpened() {
  m_goalPager->update();
  drawGoal();
}

void AchievementLayer::onClosing() { RankRows::sink(rightPanel()); }

void AchievementLayer::changeGoal(ACHIEVEMENT_TYPE goal) {
  // A tap on the goal already shown must not replay the reveal or make m_lastType equal to
  // m_curType.
  if (goal == m_curType) return;
  m_lastType = m_curType;
  m_curType = goal;
  // The rows' reveal is given this panel, so actions still running on it for the old goal are
  // stopped before the rows are filled anew.
  rightPanel().stopAllActions();
  drawGoal();
}

void AchievementLayer::drawGoal() {
  for (Node* item : get<ListView>("rank_ListView").items()) {
    auto& button = *static_cast<Button*>(item);
    // Only the button just left and the one just chosen can change their look. On the first
    // drawing both types are the first goal, and the current look wins.
    if (button.tag() != static_cast<int>(m_lastType) && button.tag() != static_cast<int>(m_curType)) continue;
    button.setImage(button.tag() == static_cast<int>(m_curType) ? kCurrentLook : kNormalLook);
    button.setFixedSize(kGoalButton);
  }
  const std::vector<FirstReacher>& entries = m_data.getAchievementByTyep(m_curType);
  get("nobody_Text").setVisible(entries.empty());
  for (int index = 1; index <= AchievementLayerDataParser::kShown; ++index) {
    Widget& cell = get(fmt::format("Cell{}_Image", index));
    cell.setVisible(false);
    // Entries count from 0 and cells from 1. With three entries, cells 1 to 3 are filled, and 4
    // and 5 stay hidden from the line above.
    if (index <= std::ssize(entries)) fillCell(cell, index, entries[static_cast<std::size_t>(index - 1)]);
  }
  // The description is a new child on each drawing, so the old one has to go first or the texts
  // would pile up.
  if (m_description) m_description->removeFromParent();
  auto& description = rightPanel().addChild(RichTextWidget::createEffectList(
      kDescriptionBox, AchievementLayerDataParser::DESC(m_curType), kWhite, kDescriptionSize));
  description.setAnchor({0, 0});
  description.setPosition(kDescriptionCorner);
  m_description = &description;
}

void AchievementLayer::fillCell(Widget& cell, int index, const FirstReacher& entry) {
  // The entry's position in the list is also its rank, so the index serves as both here and in the
  // effect below.
  Node& place = RankRows::placeWidget(cell, index, index);
  auto& name = cell.get<Text>("name_Text");
  auto& time = cell.get<Text>("time_Text");
  name.setText(entry.Name);
  time.setText(reachedAt(entry.Time));
  PvpLayerHelper::createRankEffect(
      rightPanel(),
      {.cell = &cell, .index = index, .rank = index, .medal = &place, .fadeNodes = {&name, &time}});
}

Widget& AchievementLayer::rightPanel() const { return get("right_Image"); }

}  // namespace dusk
