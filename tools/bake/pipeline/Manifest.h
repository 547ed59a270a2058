#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/Job.h"

namespace dusk::bake {

// What a job used and made when it last ran.
struct JobRecord {
  Hash stamp = 0;  // Of the kind's version and the job's recipe; 0 after a failure.
  std::map<std::string, Hash> inputs;
  std::vector<std::string> outputs;
  std::vector<Reference> references;
};

// The baker's memory between runs, kept in the output folder.
struct Manifest {
  Hash cleanState = 0;  // Of all sources and versions, if the last bake had no error.
  std::map<std::string, JobRecord> jobs;

  // A missing or damaged file reads as empty, which bakes everything.
  static Manifest load(const std::filesystem::path& outDir);
  void save(const std::filesystem::path& outDir) const;
};

}  // namespace dusk::bake
