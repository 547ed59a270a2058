/*
 * Words the error that `RowList::at` and `RowMap::at` throw for an absent key.
 */
#include "rules/tables/Table.h"

#include <fmt/format.h>

namespace dusk {

void throwMissingRow(std::string_view table, int key) {
  throw TableError(fmt::format("table {} has no row {}", table, key));
}

}  // namespace dusk
