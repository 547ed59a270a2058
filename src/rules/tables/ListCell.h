#pragma once

#include <string_view>
#include <vector>

namespace dusk {

// A parsed list cell: a list of integers, such as "{72,88}", or of lists of them, such as "{{-1,1001001,5}}".
struct ListCell {
  std::vector<int> numbers;
  std::vector<std::vector<int>> lists;

  bool operator==(const ListCell&) const = default;
};

// Throws TableError when `text` is not in the brace syntax.
ListCell StringToList(std::string_view text);

}  // namespace dusk
