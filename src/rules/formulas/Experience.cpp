/*
 * Moves a hero up through the levels as experience comes in, and measures the progress within a
 * level. Both functions work on the distance between Exp and LastExp.
 */
#include "rules/formulas/Experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/tables/JsonMgr.h"

namespace dusk {

int gainExperience(const JsonMgr& tables, Experience& hero, int gain) {
  // The sum is made in 64 bits so that it can be clamped to the int range instead of overflowing.
  const std::int64_t total = std::int64_t{hero.Exp} + gain;
  hero.Exp = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));

  const int startLevel = hero.Level;
  while (hero.Level < tables.Exp.size()) {
    const int need = tables.Exp.at(hero.Level).Exp;
    if (std::int64_t{hero.Exp} - hero.LastExp < need) break;
    // With needs of 100 and 200, a new hero with 350 passes two levels: LastExp becomes 100, then
    // 300, and 50 remain towards the next.
    hero.LastExp += need;
    ++hero.Level;
  }
  return hero.Level - startLevel;
}

double levelPercent(const JsonMgr& tables, const Experience& hero) {
  const ExpRow* row = tables.Exp.find(hero.Level);
  if (!row || row->Exp <= 0) return 100;
  return std::clamp((static_cast<double>(hero.Exp) - hero.LastExp) / row->Exp, 0.0, 1.0) * 100;
}

}  // namespace dusk
