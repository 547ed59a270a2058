/*
 * Creates the design-data store on first use, rooted at `src/json`, and returns that same one
 * afterwards.
 */
#include "core/state/Tables.h"

#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"

namespace dusk {

JsonMgr& tables() {
  if (auto* store = processContext().find<JsonMgr>()) return *store;
  return processContext().emplace<JsonMgr>(ContentPaths::getInstance().root() / "src/json");
}

}  // namespace dusk
