/*
 * Turns indented source text into a tree of lines, and splits a written-out row into cells. One
 * pass builds the tree with a stack of lines that may still take children, and a new line goes
 * under the nearest one with a smaller indent.
 */
#include "bake/table/Outline.h"

#include <algorithm>

namespace dusk::bake {
namespace {

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(" \r") + 1);
}

}  // namespace

std::vector<OutlineLine> readOutline(const std::string& file, std::string_view text) {
  struct Open {
    std::size_t indent;
    OutlineLine* line;
  };
  std::vector<OutlineLine> top;
  // The pointers stay valid as vectors grow: entries that point into the `siblings` vector are
  // popped before it is appended to.
  std::vector<Open> open;

  for (int number = 1; !text.empty(); ++number) {
    const std::string_view raw = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(raw.size() + 1, text.size()));
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.starts_with('#')) continue;
    if (!open.empty() && open.back().line->text.ends_with(',')) {
      // The joined line keeps the number of its first part, and blanks or comments in between do
      // not break the join.
      open.back().line->text.append(" ").append(line);
      continue;
    }

    const std::size_t indent = raw.find_first_not_of(' ');
    while (!open.empty() && open.back().indent >= indent) open.pop_back();
    std::vector<OutlineLine>& siblings = open.empty() ? top : open.back().line->children;
    open.push_back({indent, &siblings.emplace_back(OutlineLine{std::string(line), {file, number}, {}})});
  }
  return top;
}

std::vector<std::string> splitCells(std::string_view line) {
  constexpr std::string_view kSeparator = " | ";
  std::vector<std::string> cells;
  while (true) {
    const std::size_t end = line.find(kSeparator);
    cells.emplace_back(trimmed(line.substr(0, end)));
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + kSeparator.size());
  }
}

}  // namespace dusk::bake
