/*
 * Turns ids into skeleton paths and load scales by means of tables of id runs. The three lookups
 * differ only in the table that they hand to find, which returns the row of the first run holding
 * the id, or nullopt.
 */
#include "core/figures/SpineConfig.h"

#include <fmt/format.h>

#include <span>

namespace dusk {
namespace {

// A run of ids whose folders are numbered on from `firstFolder`.
struct Run {
  int first;
  // Inclusive, so a run of one id has first equal to last.
  int last;
  const char* kind;
  int firstFolder;
  float scale = kDefaultSpineScale;
};

constexpr Run kHeroes[] = {
    {1, 3, "hero", 1}, {101, 103, "hero", 101}, {126, 129, "card", 126, 0.9f}, {130, 131, "card", 130, 1}};

// Path ids 29 to 32 use the folders and scale of vehicles 126 to 129. The runs of a table must not
// overlap, since the first match wins.
constexpr Run kMonsters[] = {{1, 10, "monster", 1001},
                             {11, 11, "monster", 1011, 0.7f},
                             {12, 12, "monster", 1012},
                             {13, 15, "monster", 1013, 1},
                             {16, 16, "monster", 1016, 0.9f},
                             {17, 17, "monster", 1017},
                             {18, 18, "monster", 1018, 1},
                             {19, 19, "monster", 1019, 0.5f},
                             {20, 22, "monster", 1020, 0.9f},
                             {23, 28, "monster", 1023, 1},
                             {29, 32, "card", 126, 0.9f},
                             {33, 33, "monster", 1033, 1},
                             {1401, 1401, "monster", 101401, 0.8f},
                             {1801, 1801, "monster", 101801, 1}};

// The same folders as path ids 25 to 28 above, but 26 to 28 are loaded smaller.
constexpr Run kWorldBosses[] = {
    {25, 25, "monster", 1025, 1}, {26, 26, "monster", 1026, 0.7f}, {27, 28, "monster", 1027, 0.4f}};

std::optional<SpineRow> find(std::span<const Run> runs, int id) {
  for (const Run& run : runs) {
    // Path id 30 lies in the run from 29 to 32, so its folder is 126 + 30 - 29 = 127 and its path
    // spine/card/127/skeleton.
    if (id >= run.first && id <= run.last)
      return SpineRow{fmt::format("spine/{}/{}/skeleton", run.kind, run.firstFolder + id - run.first),
                      run.scale};
  }
  return std::nullopt;
}

}  // namespace

std::optional<SpineRow> HeroSpineConfig(int id) { return find(kHeroes, id); }
std::optional<SpineRow> SpineConfig(int pathId) { return find(kMonsters, pathId); }
std::optional<SpineRow> WorldBossSpineConfig(int pathId) { return find(kWorldBosses, pathId); }

}  // namespace dusk
