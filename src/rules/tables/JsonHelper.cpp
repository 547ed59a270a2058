/*
 * Forwards each lookup to the `find` of its table, by position for `Copy`, `Skill` and `Buff` and
 * by `Id` for `Monster`. An unknown id gives null or an empty optional and does not throw.
 */
#include "rules/tables/JsonHelper.h"

#include "rules/tables/JsonMgr.h"

namespace dusk::JsonHelper {
namespace {

template <class Row>
std::optional<Row> copyOf(const Row* row) {
  return row ? std::optional(*row) : std::nullopt;
}

}  // namespace

const CopyRow* getCopyDataById(const JsonMgr& tables, int id) { return tables.Copy.find(id); }

const MonsterRow* getMonsertDataById(const JsonMgr& tables, int id) { return tables.Monster.find(id); }

std::optional<SkillRow> getSkillDataById(const JsonMgr& tables, int id) {
  return copyOf(tables.Skill.find(id));
}

std::optional<BuffRow> getBuffDataById(const JsonMgr& tables, int id) { return copyOf(tables.Buff.find(id)); }

}  // namespace dusk::JsonHelper
