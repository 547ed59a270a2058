/*
 * Plans a bake job for each layout source outside the shared folder and the folder libraries, and
 * names its output by the stem alone: from layouts/hud/Bar.xml just Bar.csb goes on to layoutPath.
 */
#include "bake/layout/Layouts.h"

#include <filesystem>

#include "bake/layout/Compiler.h"
#include "bake/pipeline/Plan.h"

namespace dusk::bake {

std::string bakedLayoutName(const std::string& source) {
  return layoutPath(std::filesystem::path(source).stem().string() + ".csb");
}

void planLayouts(Plan& plan) {
  for (const auto& source : plan.sources().list(kLayoutFolder, ".xml")) {
    const std::filesystem::path path(source);
    if (path.parent_path() == kSharedLayoutFolder || path.filename() == kFolderLibrary) continue;
    plan.add(source, [source](Job& job) {
      job.write("res/" + bakedLayoutName(source), encodeLayout(layout::compileLayout(job, source)));
    });
  }
}

}  // namespace dusk::bake
