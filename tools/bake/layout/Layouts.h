#pragma once

namespace dusk::bake {

class Plan;

inline constexpr const char* kLayoutFolder = "layouts";
// Styles and pieces for all layouts, and for those of one folder.
inline constexpr const char* kSharedLayoutFolder = "layouts/shared";
inline constexpr const char* kFolderLibrary = "library.xml";

// Bakes every layouts/**/Name.xml to Name.csb.
void planLayouts(Plan& plan);

}  // namespace dusk::bake
