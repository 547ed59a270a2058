#pragma once

#include "bake/table/Workbook.h"

namespace dusk::bake {

// Runs the lines under one `table` or `sheet` heading and appends the rows that they make.
void expandSection(const OutlineLine& heading, Workbook& workbook, Records& rows);

}  // namespace dusk::bake
