#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/pipeline/Plan.h"

namespace dusk::bake {

// One kind of source. All its jobs run again when its version changes.
struct Kind {
  std::string name;
  std::function<void(Plan&)> plan;
  std::string version;
};

struct BakeOptions {
  std::filesystem::path source;
  std::filesystem::path out;
  unsigned threads = 0;  // 0: one for each core.
  bool force = false;    // Run every job, changed or not.
};

struct BakeReport {
  std::vector<std::string> baked;   // The jobs that ran and succeeded, as "kind name".
  std::vector<std::string> errors;  // "file:line: reason"
};

// Brings the output folder up to date: runs the jobs whose inputs changed, removes what no job makes any
// more, and checks every reference. A job that fails keeps its earlier outputs and runs again next time.
BakeReport bakeContent(const std::vector<Kind>& kinds, const BakeOptions& options);

// Draws the contact sheet of that name, with or without its extension, or else the only one whose name
// contains it, as a PNG file.
void writeContactSheet(const std::vector<Kind>& kinds, const std::filesystem::path& source,
                       const std::string& name, const std::filesystem::path& file);

}  // namespace dusk::bake
