/*
 * Finds a player's friend limit; the last match wins, so rows must ascend by level.
 */
#include "rules/formulas/Friends.h"

#include "rules/tables/JsonMgr.h"

namespace dusk {

int friendCapacity(const JsonMgr& tables, int level) {
  int capacity = 0;
  for (const FriendCapRow& row : tables.Friend)
    if (level >= row.Lv) capacity = row.Num;
  return capacity;
}

}  // namespace dusk
