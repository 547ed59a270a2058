#pragma once

#include <map>
#include <string>

#include "bake/table/Workbook.h"

namespace dusk::bake {

// The text of every table file and of the schema, by name. A cell that the game's row struct could not take
// is a SourceError. A column that a row leaves out is 0 or the empty text.
std::map<std::string, std::string> encodeTables(Workbook& workbook);

}  // namespace dusk::bake
