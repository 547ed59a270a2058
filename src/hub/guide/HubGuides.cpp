/*
 * Decides which guide the hub starts, and when. checkGuide() asks selectForced() for the first due
 * entry of a ranked table, lets consumePrompts() use up the due reminders to go to battle, records
 * the hub's buttons as targets and hands one guide to GuideConfig. Whether a guide is due is
 * worked out afresh from player data, unlocked features and GuideStep's done set. The upgrade
 * checks also rely on the callbacks in questions(), which the features have to fill in first.
 */
#include "hub/guide/HubGuides.h"

#include <algorithm>
#include <variant>

#include "core/state/Data.h"
#include "engine/widget/Widget.h"
#include "guide/GuideConfig.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexButton.h"
#include "hub/scene/IndexScene.h"
#include "player/DataHelper.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::HubGuides {
namespace {

using enum Guide;
using Feature = OPEN_LEVEL_TAG;
using GuideStep::isDone;

bool unlocked(Feature feature) { return OpenLevelNoticData::getInstance().isOpen(feature); }

// The pointer is followed as it is, so the lead hero's record has to be loaded before a skill
// guide is judged.
const HeroRecord& lead() { return *PlayMgr::getInstance().getHeroIdData(kLeadHero); }

// With 50 cells and 48 goods this gives 2. A capacity that is not known counts as 0.
int freeCells(GoodsType type) {
  return Data::getInstance().getBoxNum(type).value_or(0) - PlayMgr::getInstance().getEquipNum(type);
}

// The title flag is cleared by checkGuide() when the guide starts, so one new title does not start
// it over and over.
bool hasTitleToWear() {
  const NoticLayerWidgetMgr& queue = NoticLayerWidgetMgr::getInstance();
  return queue.getIfGetTitle() && Data::getInstance().userList.Title == 0 && queue.getTitleAchieveId() == 0 &&
         unlocked(Feature::TITLE);
}

// The partner must wear nothing at all, and the pack must hold something to put on; otherwise the
// guide would lead to a wear button with nothing to do.
bool canDress(int partner, Feature feature) {
  return unlocked(feature) && !DataHelper::ifWearEquipByHeroId(partner) &&
         PlayMgr::getInstance().getIfPackHaveEquip();
}

bool canUpgradeWorn(GoodsType type) {
  // An empty std::function throws when called, so it is tested before the search starts.
  const auto& canUpgrade = questions().ifWeaponOrEquipCanUpgrade;
  return unlocked(Feature::FORGE) && canUpgrade &&
         std::ranges::any_of(DataHelper::getGoodsListByType(type), [&](const GoodsRecord* goods) {
           // Goods that lie in the bag or belong to a partner do not count, even if they could be
           // upgraded.
           return goods->HeroId == kLeadHero && canUpgrade(goods->Id);
         });
}

// A skill id of 0 is an empty slot and is skipped before the callback sees it.
bool canUpgradeSkill() {
  const auto& canUpgrade = questions().ifSkillCanUpgrade;
  return unlocked(Feature::SKILL) && canUpgrade &&
         std::ranges::any_of(lead().equippedSkills(),
                             [&](int skill) { return skill != 0 && canUpgrade(skill, kLeadHero); });
}

// A grade of 0 means that no box is held. A free cell is required as well, so with a full bag the
// selling guides can come up instead.
bool canOpenBox(GoodsType type, int gradeHeld) {
  return gradeHeld > 0 && freeCells(type) > 0 && unlocked(Feature::ARSENAL);
}

// A guide that leads the player through a screen.
struct Forced {
  Guide guide;
  // While NavigationMgr has no such screen the guide is passed over, and the next entry gets its
  // chance.
  FuncType screen;
  // A plain function pointer, which the table's lambdas convert to because they capture nothing;
  // this lets the table be constexpr.
  bool (*isDue)();
};

// The most pressing first.
constexpr Forced kForced[] = {
    {OPEN_BAG_AND_USE_WEAPON, FuncType::Pack, [] { return isDone(BASE_GUIDE); }},
    {GO_BATTLE, FuncType::Point, [] { return isDone(OPEN_BAG_AND_USE_WEAPON); }},
    {EQUIP_TITLE, FuncType::Title, hasTitleToWear},
    {OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER, FuncType::Pack, [] { return canDress(2, Feature::FRIEND); }},
    {OPEN_BAG_AND_USE_EQUIP, FuncType::Pack, [] { return isDone(BATTLE_FAIL); }},
    {WEAPON_UPGRADE, FuncType::Recast, [] { return canUpgradeWorn(GoodsType::WEAPON); }},
    {EQUIP_UPGRADE, FuncType::Recast, [] { return canUpgradeWorn(GoodsType::EQUIP); }},
    {OPEN_TASK, FuncType::Task, [] { return unlocked(Feature::TASK); }},
    {OPEN_MUNITIONS_WEAPON, FuncType::Arsenal,
     [] { return canOpenBox(GoodsType::WEAPON, DataHelper::checkIfWeaponBox()); }},
    {OPEN_MUNITIONS_EQUIP, FuncType::Arsenal,
     [] { return canOpenBox(GoodsType::EQUIP, DataHelper::checkIfEquipBox()); }},
    {SELL_WEAPON, FuncType::Pack, [] { return freeCells(GoodsType::WEAPON) == 0; }},
    {SELL_EQUIP, FuncType::Pack, [] { return freeCells(GoodsType::EQUIP) == 0; }},
    {SKILL_UPGRADE, FuncType::Skill, canUpgradeSkill},
    {OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2, FuncType::Pack, [] { return canDress(3, Feature::FRIEND2); }},
};

// A prompt to go back to battle, which follows a guide or an unlock.
struct Prompt {
  Guide guide;
  // Either a guide that must be done or a feature that must be unlocked.
  std::variant<Guide, Feature> after;

  // GO_BATTLE_AFTER_WEAPON_UPGRADE holds a guide and asks isDone(WEAPON_UPGRADE);
  // GO_BATTLE_AFTER_OPEN_FORGE holds a feature and asks unlocked(FORGE).
  bool isDue() const {
    const Guide* lesson = std::get_if<Guide>(&after);
    return lesson ? isDone(*lesson) : unlocked(std::get<Feature>(after));
  }
};

// When several prompts are due, the earliest in this table is shown. OPEN_MUNITIONS_WEAPON and
// SELL_WEAPON also stand for their equipment twins, because setDone() marks both of a pair.
constexpr Prompt kUnforced[] = {
    {GO_BATTLE_AFTER_USE_EQUIP, OPEN_BAG_AND_USE_EQUIP},
    {GO_BATTLE_AFTER_WEAPON_UPGRADE, WEAPON_UPGRADE},
    {GO_BATTLE_AFTER_EQUIP_UPGRADE, EQUIP_UPGRADE},
    {GO_BATTLE_AFTER_OPEN_SKILL, Feature::SKILL},
    {GO_BATTLE_AFTER_EQUIP_TITLE, EQUIP_TITLE},
    {GO_BATTLE_AFTER_OPEN_MUNITIONS_BOX, OPEN_MUNITIONS_WEAPON},
    {GO_BATTLE_AFTER_OPEN_TITLE, Feature::TITLE},
    {GO_BATTLE_AFTER_OPEN_FORGE, Feature::FORGE},
    {GO_BATTLE_AFTER_OPEN_PART, Feature::PART},
    {GO_BATTLE_AFTER_OPEN_QD, Feature::QD},
    {GO_BATTLE_AFTER_OPEN_MUNITIONS, Feature::ARSENAL},
    {GO_BATTLE_AFTER_OPEN_PVP, Feature::PVP},
    {GO_BATTLE_AFTER_OPEN_ARMY, Feature::ARMY},
    {GO_BATTLE_AFTER_OPEN_PARTENER, Feature::FRIEND},
    {GO_BATTLE_AFTER_USE_PARTNER_EQUIP, OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER},
    {GO_BATTLE_AFTER_SKILL_UPGRADE, SKILL_UPGRADE},
    {GO_BATTLE_AFTER_SELL_WEAPON_OR_EQUIP, SELL_WEAPON},
    {GO_BATTLE_AFTER_OPEN_CARRIER, Feature::CARRIER},
    {GO_BATTLE_AFTER_OPEN_PARTENER2, Feature::FRIEND2},
    {GO_BATTLE_AFTER_USE_PARTNER2_EQUIP, OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2},
    {GO_BATTLE_AFTER_OPEN_TASK, OPEN_TASK},
};

// The names must match those of the hub's buttons, since checkGuide() looks the widgets up by
// them.
constexpr std::pair<GuideTarget, const char*> kButtons[] = {
    {GuideTarget::INDEXSCENE_BAGBTN, "Button_pack"},
    {GuideTarget::INDEXSCENE_TITLE_BTN, "Button_title"},
    {GuideTarget::INDEXSCENE_SKILL_BTN, "Button_skill"},
    {GuideTarget::INDEXSCENE_FORGE_BTN, "Button_recast"},
    {GuideTarget::INDEXSCENE_GOBATTLE_BTN, "Button_gobattle"}};

Guide selectForced() {
  for (const Forced& forced : kForced) {
    // The due test comes last because it may search through all goods of a type; done guides and
    // those without a screen are dropped before it.
    if (!isDone(forced.guide) && NavigationMgr::getInstance().hasScreen(forced.screen) && forced.isDue()) {
      return forced.guide;
    }
  }
  return None;
}

// Every prompt that is due is used up, shown or not, so that the player is never nagged twice in a row.
Guide consumePrompts() {
  Guide first = None;
  for (const Prompt& prompt : kUnforced) {
    if (isDone(prompt.guide) || !prompt.isDue()) continue;
    // This marks the prompt for the current login only, as setDone() sends nothing to the server.
    GuideStep::setDone(prompt.guide);
    // If the prompts for the skill and the title unlock are both due, the skill's is returned and
    // both are marked done.
    if (first == None) first = prompt.guide;
  }
  return first;
}

}  // namespace

Questions& questions() { return processContext().get<Questions>(); }

void checkGuide() {
  IndexScene* hub = IndexScene::getLayer();
  NoticLayerWidgetMgr& queue = NoticLayerWidgetMgr::getInstance();
  // A covered hub checks again when it shows.
  if (!hub || hub->isCovered() || queue.getIfNewGuideShowNow()) return;
  // A dialog would take the taps that are meant for the target.
  if (!queue.getNoticLayerWidgetOver()) return queue.setIfCheckGuideWhenOver(true);

  const Guide forced = selectForced();
  // Runs even when a forced guide was found. Otherwise the prompts that are due now would come up
  // right after that guide.
  const Guide prompt = consumePrompts();
  if (forced == None && prompt == None) return;
  // Clears the flag that hasTitleToWear() tests, so the next check does not find the same title
  // again.
  if (forced == EQUIP_TITLE) queue.setIfGetTitle(false);
  if (forced != None) hub->buttons().unfoldLowerRow();
  // The buttons must be recorded before the guide starts, so that its first step finds a
  // rectangle. Doing it on each start is harmless, since record() drops repeats.
  for (const auto& [target, name] : kButtons)
    WidgetPosAndSizeList::record(target, hub->buttons().button(name));
  GuideConfig::start(forced != None ? forced : prompt);
}

}  // namespace dusk::HubGuides
