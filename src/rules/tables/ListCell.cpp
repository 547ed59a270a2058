/*
 * Parses the brace syntax by recursive descent over one cursor, `m_at`. `read` handles the outer
 * list and calls `readList` again for an inner one, whose items can only be numbers, so nesting
 * ends at two levels.
 */
#include "rules/tables/ListCell.h"

#include <fmt/format.h>

#include <charconv>

#include "rules/tables/Table.h"

namespace dusk {
namespace {

class ListReader {
 public:
  explicit ListReader(std::string_view text) : m_text(text) {}

  ListCell read() {
    ListCell cell;
    readList([&] {
      if (!m_text.substr(m_at).starts_with('{')) return cell.numbers.push_back(readNumber());
      std::vector<int>& inner = cell.lists.emplace_back();
      readList([&] { inner.push_back(readNumber()); });
    });
    // Rejects text after the closing brace, and a mix such as "{1,{2}}".
    if (m_at != m_text.size() || (!cell.numbers.empty() && !cell.lists.empty())) fail();
    return cell;
  }

 private:
  template <class ReadItem>
  void readList(ReadItem readItem) {
    if (!take('{')) fail();
    // "{}" is an empty list, but "{1,}" fails, because an item must follow each comma.
    if (take('}')) return;
    do readItem();
    while (take(','));
    if (!take('}')) fail();
  }

  int readNumber() {
    int number = 0;
    const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), number);
    // Also reached when a number does not fit an int. `from_chars` skips no blanks, so "{1, 2}"
    // fails too.
    if (error != std::errc()) fail();
    m_at = end - m_text.data();
    return number;
  }

  bool take(char wanted) {
    if (m_at == m_text.size() || m_text[m_at] != wanted) return false;
    ++m_at;
    return true;
  }

  [[noreturn]] void fail() const { throw TableError(fmt::format("\"{}\" is not a list", m_text)); }

  std::string_view m_text;
  std::size_t m_at = 0;
};

}  // namespace

ListCell StringToList(std::string_view text) { return ListReader(text).read(); }

}  // namespace dusk
