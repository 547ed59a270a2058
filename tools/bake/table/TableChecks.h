#pragma once

#include "bake/table/Workbook.h"

namespace dusk::bake {

// Checks the keys of the workbook's tables and every reference between them. A fault is a SourceError at the
// line that made the row. The cells must have passed encodeTables.
void checkTables(Workbook& workbook);

}  // namespace dusk::bake
