#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "rules/tables/Cell.h"

namespace dusk {

// The column names of each table, in the order of a row's values.
using Schema = std::map<std::string, std::vector<std::string>, std::less<>>;

// Both readers throw a TableError that names the file.
Schema readSchemaFile(const std::filesystem::path& file);

// Calls `onRow` for each row in order; a row that is not a list comes without cells. A TableError from
// `onRow` gets the file and the row's number put before it.
void readTableFile(const std::filesystem::path& file,
                   const std::function<void(std::span<const Cell>)>& onRow);

}  // namespace dusk
