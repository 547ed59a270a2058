/*
 * Keeps one enemy's name, level, icon and hit points on a panel that waits above the screen. A new
 * unit is stored at once, but its texts are filled in only after the panel has slid out; a
 * repeated call for the same unit just refreshes the bars. When no bar is left, the handle is
 * cleared and the panel slides away.
 */
#include "battle/hud/status/UIBattleCenterTop.h"

#include <fmt/format.h>

#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/widget/Widgets.h"

namespace dusk {
namespace {

constexpr int kBossStyle = 1;
constexpr int kEliteStyle = 2;
constexpr int kBars = 5;
constexpr float kHiddenRise = 150;
constexpr Seconds kSlideOut = 0.1;
constexpr Seconds kSlideIn = 0.3;

Vec2 shownPlace() { return {Screen::width() / 2, Screen::height()}; }
Vec2 hiddenPlace() { return shownPlace() + Vec2(0, kHiddenRise); }
bool inArena() { return GameTools::getInstance().gameType() == GameType::Arena; }

}  // namespace

UIBattleCenterTop::UIBattleCenterTop() : Layout("BattleLayerCenterUpLayer.csb") {
  setAnchor({0.5f, 1});
  setPosition(hiddenPlace());
  if (const auto opponents = MonsterFactory::getInstance().getMonsters(); inArena() && !opponents.empty())
    showMonsterInfo(*opponents.front());
}

void UIBattleCenterTop::showMonsterInfo(MonsterBase& unit) {
  if (m_curShowMonster == &unit) return updateTopMonsterHp();
  // A dead unit would have no bar to show, and the panel would leave as soon as it was filled.
  if (unit.attr.getHp() <= 0) return;

  m_curShowMonster = &unit;
  useStyle(unit.monsterType == Monster_Type::Boss ? kBossStyle : kEliteStyle);
  stopAllActions();
  // The contents change between the two moves, while the panel is out of sight.
  runAction(act::sequence(act::moveTo(kSlideOut, hiddenPlace()), act::call([this] { reloadMonsterInfo(); }),
                          act::moveTo(kSlideIn, shownPlace()).eased(Ease::BackOut)));
}

void UIBattleCenterTop::dock() {
  stopAllActions();
  setPosition(m_curShowMonster ? shownPlace() : hiddenPlace());
  // Stopping the slide may have dropped the call that fills in a new unit, so it is made here.
  if (m_curShowMonster) reloadMonsterInfo();
}

void UIBattleCenterTop::hideMonsterInfo() {
  m_curShowMonster.reset();
  stopAllActions();
  runAction(act::moveTo(kSlideOut, hiddenPlace()));
}

void UIBattleCenterTop::useStyle(int style) {
  m_style = style;
  for (const char* stem : {"Image_Boss", "Panel_headIconBg", "Image_HeadIconBoss"}) {
    for (const int each : {kBossStyle, kEliteStyle})
      get(fmt::format("{}{}", stem, each)).setVisible(each == style);
  }
}

Widget& UIBattleCenterTop::part(std::string_view stem) { return get(fmt::format("{}{}", stem, m_style)); }

void UIBattleCenterTop::reloadMonsterInfo() {
  const MonsterBase* unit = m_curShowMonster.get();
  // This runs at the end of a slide, some time after the unit was stored, so the handle is checked
  // again.
  if (!unit) {
    log::warn("UIBattle:reloadMonsterInfo() 异常");
    return hideMonsterInfo();
  }
  Widget& panel = part("Image_Boss");
  const std::string& name = unit->attr.name;
  panel.get<Text>("Text_BossName")
      .setText(inArena() ? name : fmt::format("{} - {}", name, StringRes(unit->monsterType)));
  panel.get<Text>("Text_BossLvNum").setNumber(unit->attr.lv);
  dynamic_cast<ImageView&>(part("Image_HeadIconBoss"))
      .setImage(fmt::format("battle/head/monster_head_{}{}.png", unit->hero ? "-" : "", unit->config.resId));
  updateTopMonsterHp();
}

void UIBattleCenterTop::updateTopMonsterHp() {
  // In whole numbers, so that a value exactly on a fifth fills the bar below it.
  const std::int64_t max = m_curShowMonster->attr.getMaxHp();
  // With 450 of 1000 left this is 2250. Bars 1 to 3 get shares of 2250, 1250 and 250, so bar 3
  // stands at 25 percent, bar 4 is hidden and the label reads X3. The product is taken in 64 bits,
  // as five times a large value may not fit in 32.
  const std::int64_t fifths = std::int64_t{kBars} * m_curShowMonster->attr.getHp();
  Widget& panel = part("Image_Boss");
  int count = 0;
  for (int number = 1; number <= kBars; ++number) {
    const std::int64_t share = fifths - (number - 1) * max;
    auto& bar = panel.get<LoadingBar>(fmt::format("BossBloodBar{}", number));
    bar.setVisible(share > 0);
    bar.setPercent(100.0 * static_cast<double>(share) / static_cast<double>(max));
    if (share > 0) count = number;
  }
  panel.get<Text>("bloodNum_Text").setText(fmt::format("X{}", count));
  if (count == 0) hideMonsterInfo();
}

}  // namespace dusk
