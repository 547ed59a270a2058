/*
 * Teaches skills to heroes, raises them and puts them into slots. Each command gets its hero
 * through trainee, which checks that skills are open and returns a reference, so changes land in
 * the stored hero. Learning and upgrading differ only in the level they ask for and share raise
 * for checks, costs and storage.
 */
#include "rules/protocol/commands/Skills.h"

#include <algorithm>

#include "rules/formulas/Skills.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

StoredHero& trainee(Call& call, int heroId) {
  require(call.player().hasOpened(OPEN_LEVEL_TAG::SKILL), ErrorCode::SkillNeedsLevel);
  return call.player().hero(heroId);
}

EmptyReply setSkillSlot(Call& call, const SetSkillSlot& request) {
  StoredHero& hero = trainee(call, request.HeroId);
  require(request.SkillIndex >= 1 && request.SkillIndex <= kPassiveSlot);
  const SkillRow& skill =
      required(findSkill(call.tables, request.SkillId, levelOfSkill(hero.SkillList, request.SkillId)));
  // Slots count from 1 in the request and from 0 in the array; a stored 0 marks an empty slot.
  int& slot = hero.Skills.at(request.SkillIndex - 1);
  if (request.Ty == SlotAction::TakeOff) {
    require(slot == skill.SkillId);
    slot = 0;
    return {};
  }
  require(request.Ty == SlotAction::Equip && std::ranges::count(hero.Skills, skill.SkillId) == 0);
  // Compares two truths: a passive skill goes only into the passive slot, and that slot takes
  // nothing else.
  require((skill.Type == SkillType::PASSIVITY_SKILL) == (request.SkillIndex == kPassiveSlot),
          ErrorCode::WrongSkillSlot);
  slot = skill.SkillId;
  return {};
}

// `reached` is the row of the level being bought, so going from 3 to 4 pays the price of row 4.
// Its Lv is the hero level needed, its SkillLv the skill's own.
SkillReceipt raise(Call& call, StoredHero& hero, const SkillRow& reached) {
  Player player = call.player();
  require(reached.Lv <= hero.Level, ErrorCode::SkillNeedsLevel);
  player.spend(item::kSilver, reached.Silver);
  player.spend(reached.ItemId, reached.Num);

  // A skill not yet in the list is appended, a known one overwritten, so each skill has one entry.
  const auto known = std::ranges::find(hero.SkillList, reached.SkillId, &LearnedSkill::SkillId);
  (known == hero.SkillList.end() ? hero.SkillList.emplace_back() : *known) = {reached.SkillId,
                                                                              reached.SkillLv};
  return {player.held(item::kSilver), player.held(item::kSkillStone), player.held(item::kRebuildStone),
          hero.SkillList};
}

SkillReceipt learnSkill(Call& call, const LearnSkill& request) {
  StoredHero& hero = trainee(call, request.HeroId);
  require(levelOfSkill(hero.SkillList, request.SkillId) == 0);
  return raise(call, hero, required(findSkill(call.tables, request.SkillId, 1)));
}

SkillReceipt upgradeSkill(Call& call, const UpgradeSkill& request) {
  StoredHero& hero = trainee(call, request.HeroId);
  const int level = levelOfSkill(hero.SkillList, request.SkillId);
  require(level > 0);
  // At the top level there is no next row, and required() stops the upgrade.
  return raise(call, hero, required(findSkill(call.tables, request.SkillId, level + 1)));
}

}  // namespace

void addSkillsFeature(Handlers& handlers) {
  handlers.add(setSkillSlot);
  handlers.add(learnSkill);
  handlers.add(upgradeSkill);
}

}  // namespace dusk::server
