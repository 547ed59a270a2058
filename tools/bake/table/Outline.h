#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

// A line of a table source, with the lines that are indented under it.
struct OutlineLine {
  std::string text;
  Where where;
  std::vector<OutlineLine> children;
};

// Drops comments and blank lines, and joins a line that ends in a comma with the next.
std::vector<OutlineLine> readOutline(const std::string& file, std::string_view text);

// The cells of a written-out row. A bar parts them only between blanks, so a text may hold bars.
std::vector<std::string> splitCells(std::string_view line);

}  // namespace dusk::bake
