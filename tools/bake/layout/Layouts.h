#pragma once

#include <string>

namespace dusk::bake {

class Plan;

inline constexpr const char* kLayoutFolder = "layouts";
// Styles and pieces for all layouts, and for those of one folder.
inline constexpr const char* kSharedLayoutFolder = "layouts/shared";
inline constexpr const char* kFolderLibrary = "library.xml";

// The path under res/ that a layout source is baked to.
std::string bakedLayoutName(const std::string& source);

// Bakes every layouts/**/Name.xml to Name.csb.
void planLayouts(Plan& plan);

}  // namespace dusk::bake
