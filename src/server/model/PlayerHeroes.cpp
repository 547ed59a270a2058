/*
 * Keeps heroes and their levels, with total experience as the measure. `raiseTo` turns a level
 * into missing experience and passes it to `addExperience`, which for the lead also updates the
 * user record and lets partners join through `addHero`.
 */
#include <algorithm>
#include <limits>

#include "server/dispatch/Refusal.h"
#include "server/model/Player.h"

namespace dusk::server {

StoredHero& Player::hero(int heroId) const {
  const auto found = m_character.Heroes.find(heroId);
  require(found != m_character.Heroes.end());
  return found->second;
}

int Player::experienceAt(int level) const {
  int total = 0;
  // The row of a level holds what leaving it takes: level 3 needs rows 1 and 2 together, and level
  // 1 needs 0.
  for (int passed = 1; passed < level; ++passed) total += m_tables.Exp.at(passed).Exp;
  return total;
}

void Player::addHero(int heroId, int level) {
  const HeroBaseRow& base = m_tables.Hero.at(heroId);
  StoredHero& joined = m_character.Heroes[heroId];
  joined.HeroId = heroId;
  joined.Level = level;
  joined.Exp = joined.LastExp = experienceAt(level);
  joined.Skills = {base.Skill1, base.Skill2, base.Skill3, base.Skill4};
  for (const int skill : joined.Skills) {
    if (skill > 0) joined.SkillList.push_back({skill, 1});
  }
  // The gun is granted as a row of its own, and `front` relies on `grant` answering at least that
  // row.
  wear(heroId, grant(base.Gun, 1).front().Id);
}

void Player::addExperience(int heroId, int amount) {
  require(amount >= 0);
  StoredHero& gainer = hero(heroId);
  // The gain is cut to what still fits, so `Exp` stops at the largest int instead of overflowing.
  gainExperience(m_tables, gainer, std::min(amount, std::numeric_limits<int>::max() - gainer.Exp));
  if (heroId != kLeadHero) return;

  user().Lv = gainer.Level;
  user().Exp = gainer.Exp;
  user().LastExp = gainer.LastExp;
  for (const HeroBaseRow& partner : m_tables.Hero) {
    // Heroes already present are skipped, as `addHero` would reset their level and experience.
    if (partner.OpenLevel <= user().Lv && !m_character.Heroes.contains(partner.Id)) {
      addHero(partner.Id, partner.OpenLevel);
    }
  }
}

void Player::raiseTo(int heroId, int level) {
  require(level >= 1 && level <= m_tables.Exp.size());
  // A hero at 100 who needs 250 gains 150; one already past the level gains 0 and is not lowered.
  addExperience(heroId, std::max(experienceAt(level) - hero(heroId).Exp, 0));
}

HeroRow Player::rowOf(const StoredHero& hero) const {
  const HeroBaseRow& base = m_tables.Hero.at(hero.HeroId);
  return {.HeroId = hero.HeroId,
          .Level = hero.Level,
          .Exp = hero.Exp,
          .LastExp = hero.LastExp,
          .Name = base.Name,
          .Gun = raw(base.Gun),
          .State = hero.State,
          .SkillList = hero.SkillList,
          .Skill1 = hero.Skills.at(0),
          .Skill2 = hero.Skills.at(1),
          .Skill3 = hero.Skills.at(2),
          .Skill4 = hero.Skills.at(3),
          .WeaponPosi = formatWeaponSlots(hero.WeaponSlots)};
}

HeroTable Player::heroTable() const {
  HeroTable rows;
  for (const auto& [id, hero] : m_character.Heroes) rows[id] = rowOf(hero);
  return rows;
}

}  // namespace dusk::server
