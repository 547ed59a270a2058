#include "bake/Kinds.h"

#include "CodeVersions.h"
#include "bake/art/ArtKind.h"
#include "bake/layout/Layouts.h"
#include "bake/map/Maps.h"
#include "bake/rig/Rigs.h"
#include "bake/sound/Sounds.h"
#include "bake/table/Tables.h"

namespace dusk::bake {

// A kind's version is the checksum of the code that shapes its output (cmake/CodeVersions.cmake), so a change
// to one kind bakes that kind again and no other.
std::vector<Kind> allKinds() {
  std::vector<Kind> kinds;
  kinds.push_back({"art", planArt, code::art + code::image});
  kinds.push_back({"layouts", planLayouts, code::layout + code::layoutFormat});
  kinds.push_back({"tables", planTables, code::table + code::tableSchema});
  kinds.push_back({"sounds", planSounds, code::sound});
  kinds.push_back({"rigs", planRigs, code::rig + code::image + code::skeletonFormat});
  kinds.push_back({"maps", planMaps, code::map});
  return kinds;
}

}  // namespace dusk::bake
