#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

// A table file that is missing or damaged, or a row that must exist and does not.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void throwMissingRow(std::string_view table, int key);

// The rows of a table in file order, found by position from 1. In most tables that is the row's `Id`.
template <class Row>
class RowList {
 public:
  RowList() = default;
  explicit RowList(std::vector<Row> rows) : m_rows(std::move(rows)) {}

  // Null when there is no such row.
  const Row* find(int position) const {
    return position >= 1 && position <= size() ? &m_rows[position - 1] : nullptr;
  }

  // Throws TableError when there is no such row.
  const Row& at(int position) const {
    if (const Row* row = find(position)) return *row;
    throwMissingRow(Row::kTable, position);
  }

  // The first row in file order that satisfies `matches`, or null.
  template <class Predicate>
  const Row* findIf(Predicate matches) const {
    for (const Row& row : m_rows)
      if (matches(row)) return &row;
    return nullptr;
  }

  int size() const { return static_cast<int>(m_rows.size()); }
  bool empty() const { return m_rows.empty(); }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }

 private:
  std::vector<Row> m_rows;
};

// The rows of a table found by their `Id`. Of two rows with one id the later counts. Iterates in file order.
template <class Row>
class RowMap {
 public:
  using Key = decltype(Row::Id);

  RowMap() = default;
  explicit RowMap(std::vector<Row> rows) {
    m_rows.reserve(rows.size());
    for (Row& row : rows) {
      const auto [entry, isNew] = m_places.try_emplace(row.Id, m_rows.size());
      if (isNew) m_rows.emplace_back();
      m_rows[entry->second] = std::move(row);
    }
  }

  // Null when there is no such row.
  const Row* find(Key id) const {
    const auto entry = m_places.find(id);
    return entry == m_places.end() ? nullptr : &m_rows[entry->second];
  }

  // Throws TableError when there is no such row.
  const Row& at(Key id) const {
    if (const Row* row = find(id)) return *row;
    throwMissingRow(Row::kTable, static_cast<int>(id));
  }

  int size() const { return static_cast<int>(m_rows.size()); }
  bool empty() const { return m_rows.empty(); }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }

 private:
  std::vector<Row> m_rows;
  std::map<Key, std::size_t> m_places;
};

// Rows grouped by their `Id`, each group in file order. Iterates over (id, rows) pairs.
template <class Row>
class RowGroups {
 public:
  RowGroups() = default;
  explicit RowGroups(std::vector<Row> rows) {
    for (Row& row : rows) m_groups[row.Id].push_back(std::move(row));
  }

  // Empty when there is no such group.
  std::span<const Row> group(int id) const {
    const auto entry = m_groups.find(id);
    return entry == m_groups.end() ? std::span<const Row>() : entry->second;
  }

  int size() const { return static_cast<int>(m_groups.size()); }
  bool empty() const { return m_groups.empty(); }
  auto begin() const { return m_groups.begin(); }
  auto end() const { return m_groups.end(); }

 private:
  std::map<int, std::vector<Row>> m_groups;
};

// Rows found by their `Id` and then their `Lv`. Of two rows with the same pair the later counts.
template <class Row>
class RowsByLevel {
 public:
  RowsByLevel() = default;
  explicit RowsByLevel(std::vector<Row> rows) {
    for (Row& row : rows) m_rows.insert_or_assign({row.Id, row.Lv}, std::move(row));
  }

  // Null when there is no such row.
  const Row* find(int id, int level) const {
    const auto entry = m_rows.find({id, level});
    return entry == m_rows.end() ? nullptr : &entry->second;
  }

  int size() const { return static_cast<int>(m_rows.size()); }
  bool empty() const { return m_rows.empty(); }

 private:
  std::map<std::pair<int, int>, Row> m_rows;
};

}  // namespace dusk
