#include "bake/table/Tables.h"

#include <fmt/format.h>

#include <set>

#include "bake/pipeline/Plan.h"
#include "bake/table/TableChecks.h"
#include "bake/table/TableEncoding.h"
#include "rules/tables/Catalogue.h"

namespace dusk::bake {
namespace {

const std::string kFolder = "tables";

// The sheet `assets` lists what the tables need of the other content, each row an `image` or a `file`.
void requireAssets(Workbook& workbook, Job& job) {
  std::set<std::string> seen;
  for (const Record& row : workbook.rows("assets")) {
    for (const auto& [column, value] : row.cells) {
      const std::string name = toText(value);
      if (!seen.insert(name).second) continue;
      if (column == "image") {
        job.requireImage(name, row.where);
      } else if (column == "file") {
        job.requireFile(name, row.where);
      } else {
        throw SourceError(row.where, "an asset is an image or a file");
      }
    }
  }
}

void bakeTables(Job& job) {
  Workbook workbook;
  for (const std::string& source : job.list(kFolder, ".table")) workbook.addSource(source, job.read(source));

  std::map<std::string, std::string> files = encodeTables(workbook);
  for (const TableInfo& table : tableCatalogue())
    if (!files.contains(std::string(table.name)))
      throw SourceError({kFolder}, fmt::format("no source has the table {}", table.name));
  checkTables(workbook);
  blaming({kFolder}, [&] { requireAssets(workbook, job); });

  for (auto& [name, text] : files) job.write(fmt::format("src/json/{}.json", name), std::move(text));
}

}  // namespace

void planTables(Plan& plan) {
  // One job, since the tables are made from each other.
  if (!plan.sources().list(kFolder, ".table").empty()) plan.add(kFolder, bakeTables);
}

}  // namespace dusk::bake
