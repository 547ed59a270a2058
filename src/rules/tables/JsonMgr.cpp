/*
 * Builds the store's tables by way of the catalogue: a name finds its `TableInfo`, the schema
 * gives the order of the file's columns, and `load` fills the typed member. The full load, the
 * load on demand and the content update all go through `reloadJson`, which then rebuilds what is
 * derived from the table. The schema is read when first needed and shared by the tables until an
 * update drops it.
 */
#include "rules/tables/JsonMgr.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "rules/tables/Catalogue.h"
#include "rules/tables/TableFile.h"

namespace dusk {
namespace {

constexpr std::string_view kSchemaName = "BTitle";

// A group that drops one of its rows is drawn with a single roll, so its chances become running sums. The
// group's first row decides its type.
void accumulateChances(RowList<DropRow>& table, RowGroups<DropRow>& index) {
  struct Group {
    DropType type;
    int sum = 0;
  };
  std::map<int, Group> groups;
  std::vector<DropRow> rows(table.begin(), table.end());
  for (DropRow& row : rows) {
    Group& group = groups.try_emplace(row.Id, Group{row.Type}).first->second;
    // In a OneOf group, chances of 3000, 2000 and 5000 become 3000, 5000 and 10000. Rows of an
    // Independent group keep their own chance.
    if (group.type == DropType::OneOf) row.Prop = group.sum += row.Prop;
  }
  // The list takes the empty rows too, so that every row keeps its position in the file.
  table = RowList(rows);
  // An empty row of the file belongs to no group.
  std::erase_if(rows, [](const DropRow& row) { return row.Id == 0; });
  index = RowGroups(std::move(rows));
}

}  // namespace

JsonMgr::JsonMgr(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::vector<std::string_view> JsonMgr::FileName() {
  std::vector<std::string_view> names;
  for (const TableInfo& table : tableCatalogue()) names.push_back(table.name);
  return names;
}

void JsonMgr::create(const std::function<void()>& callback) {
  for (const std::string_view name : FileName()) {
    reloadJson(name);
    spdlog::debug("加载{}Json文件成功", name);
  }
  if (callback) callback();
}

// `create` builds in catalogue order and stops at the first throw, so it reaches the last table
// only after all the others.
bool JsonMgr::isLoaded() const { return m_loaded.contains(tableCatalogue().back().name); }

void JsonMgr::reloadJson(std::string_view name) {
  const TableInfo* table = findTableInfo(name);
  if (!table) throw TableError(fmt::format("there is no table {}", name));
  table->load(*this, m_folder / fmt::format("{}.json", name), columnsOf(name));
  updateFileData(name);
  // Stores the catalogue's view of the name, since the caller's text may not outlive the call.
  // Coming last, it leaves a table unmarked when its first load throws.
  m_loaded.insert(table->name);
}

std::vector<std::string_view> JsonMgr::reloadFile(std::string_view path) {
  // A plain substring test: a path with "DropFirst" also mentions "Drop".
  const auto mentions = [path](std::string_view name) { return path.find(name) != std::string_view::npos; };
  if (mentions(kSchemaName)) m_schema.clear();

  std::vector<std::string_view> names = FileName();
  std::erase_if(names, std::not_fn(mentions));
  for (const std::string_view name : names) {
    reloadJson(name);
    spdlog::debug("重新加载{}Json文件成功", name);
  }
  return names;
}

void JsonMgr::loadIfAbsent(const void* table) {
  for (const TableInfo& info : tableCatalogue())
    if (info.addressIn(*this) == table && !m_loaded.contains(info.name)) reloadJson(info.name);
}

const std::vector<std::string>& JsonMgr::columnsOf(std::string_view name) {
  const std::filesystem::path file = m_folder / fmt::format("{}.json", kSchemaName);
  // If reading throws, the schema stays empty and the next call tries again.
  if (m_schema.empty()) m_schema = readSchemaFile(file);
  const auto entry = m_schema.find(name);
  if (entry == m_schema.end()) throw TableError(fmt::format("{}: no columns for {}", file.string(), name));
  return entry->second;
}

// Derives whatever follows from a table that has just been read.
void JsonMgr::updateFileData(std::string_view name) {
  if (name == "Drop") {
    accumulateChances(Drop, DropMap);
  } else if (name == "DropFirst") {
    accumulateChances(DropFirst, DropFirstMap);
  } else if (name == "Equip") {
    EquipSuitTable.clear();
    // The entries point into the rows of `Equip`, which a load replaces, so the index must be
    // refilled after every load.
    for (const EquipRow& row : Equip) EquipSuitTable[{row.SuitId, row.SubType, row.Lv}] = &row;
  } else if (name == "Task") {
    TaskTable.clear();
    for (const TaskDefRow& row : Task)
      if (row.Id != 0) TaskTable[{row.Type, row.Hard, row.Lv}][row.TaskId] = &row;
  } else if (name == "Opening") {
    OpeningByName.clear();
    for (const OpeningRow& row : Opening)
      if (!row.Name.empty()) OpeningByName[row.Name] = &row;
  }
}

}  // namespace dusk
