#pragma once

#include <optional>

#include "rules/tables/StageRows.h"
#include "rules/tables/UnitRows.h"

namespace dusk {
class JsonMgr;
}

// The battle's lookups. Skills and buffs come as copies, since a battle counts their times down.
namespace dusk::JsonHelper {

const CopyRow* getCopyDataById(const JsonMgr& tables, int id);
const MonsterRow* getMonsertDataById(const JsonMgr& tables, int id);
std::optional<SkillRow> getSkillDataById(const JsonMgr& tables, int id);
std::optional<BuffRow> getBuffDataById(const JsonMgr& tables, int id);

}  // namespace dusk::JsonHelper
