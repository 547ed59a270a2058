/*
 * Plans one baking job per .rig source, along with its contact sheets. A job reads the source's
 * figures; one with `out` becomes a skeleton with atlas and sheets, and each of its image folders
 * becomes loose pictures. A figure can have both. The jobs and sheets read the source again when
 * they run, so nothing parsed is shared between them.
 */
#include "bake/rig/Rigs.h"

#include "bake/image/Packer.h"
#include "bake/image/Png.h"
#include "bake/pipeline/Plan.h"
#include "bake/rig/PartPainter.h"
#include "bake/rig/Portrait.h"
#include "bake/rig/Puppet.h"
#include "bake/rig/RigParser.h"
#include "bake/rig/RigPreview.h"
#include "bake/rig/Statement.h"

namespace dusk::bake {
namespace {

// The pictures that the game can swap for files lie on a sheet of their own when it always does. Such a
// figure then draws only the others from its sheet, which is small enough to share a texture with its
// clothes, and the sheet of what it would otherwise wear is never read.
void writeSkeleton(Job& job, const Figure& figure) {
  const Puppet puppet(job, figure);
  const std::string path = "res/" + figure.out + "/skeleton";
  std::string atlas;
  // The first pass takes what stays on the figure, the second what is worn. Unless the figure is
  // dressed, the first takes everything and the second finds nothing to write.
  for (const bool swappable : {false, true}) {
    std::vector<Bitmap> bitmaps;
    // Which attachment each bitmap of this sheet belongs to, since a sheet may hold only some of
    // them and the packed rectangles are counted per sheet.
    std::vector<std::size_t> attachments;
    for (std::size_t i = 0; i < puppet.bitmaps.size(); ++i) {
      if ((figure.dressed && puppet.swappable[i]) != swappable) continue;
      bitmaps.push_back(puppet.bitmaps[i]);
      attachments.push_back(i);
    }
    if (bitmaps.empty()) continue;
    const std::string sheet = swappable ? "skeleton_worn" : "skeleton";
    const PackedBitmaps packed = packBitmaps(bitmaps);
    // In the atlas, a line with the sheet's file name precedes the lines of its pictures, each
    // with name, x, y, width and height.
    atlas += sheet + ".png\n";
    for (std::size_t i = 0; i < packed.rects.size(); ++i) {
      const auto [x, y, width, height] = packed.rects[i];
      atlas +=
          fmt::format("{} {} {} {} {}\n", puppet.data.attachments[attachments[i]].name, x, y, width, height);
    }
    job.write("res/" + figure.out + "/" + sheet + ".png", encodePng(packed.texture));
  }
  // With a size of 0.5 and a load scale of 2, the skeleton is serialized with 0.25.
  job.write(path + ".json", puppet.data.serialize(figure.size / figure.loadScale));
  job.write(path + ".atlas", atlas);
  if (figure.portrait)
    job.write("res/" + figure.portrait->file, encodePng(drawPortrait(puppet, *figure.portrait)));
}

void writeImages(Job& job, const Figure& figure, const Figure::ImageFolder& folder) {
  const PartPainter painter(job, figure);
  for (const std::string& picture : folder.pictures) {
    // The slot is needed for its `like` and for the test below. A picture that is in several slots
    // is taken from the first.
    const auto slot = std::ranges::find_if(
        figure.slots, [&](const Figure::Slot& s) { return std::ranges::count(s.pictures, picture) > 0; });
    if (slot == figure.slots.end()) throw SourceError(folder.where, "no slot shows '" + picture + "'");
    if (!figure.swaps(*slot, picture))
      throw SourceError(folder.where, "'" + picture + "' needs a box to be swapped");
    const std::optional<Part> part = painter.paint(*slot, picture);
    // Even an optional slot is no excuse here, unlike in a skeleton, because the folder asks for
    // this picture by name.
    if (!part) throw SourceError(folder.where, "the art has no element with the id '" + picture + "'");
    job.write(fmt::format("res/{}/{}.png", folder.path, figure.bakedName(picture)), encodePng(part->bitmap));
  }
}

void bakeSource(Job& job, const std::string& source) {
  for (const Figure& figure : readFigures(job, source)) {
    if (!figure.out.empty()) writeSkeleton(job, figure);
    for (const Figure::ImageFolder& folder : figure.folders) writeImages(job, figure, folder);
  }
}

void offerStrips(Plan& plan, const std::string& source, const std::string& name) {
  // Captured by value, as the function runs after this one has returned.
  plan.addContactSheet("figure:" + name, [source, name](Job& job) {
    const std::vector<Figure> figures = readFigures(job, source);
    // The search always succeeds: the name comes from a `figure` line of this same source, and
    // readFigures returns all of those or throws.
    return drawStrips(job, *std::ranges::find(figures, name, &Figure::name));
  });
}

}  // namespace

void planRigs(Plan& plan) {
  for (const std::string& source : plan.sources().list("rigs", ".rig")) {
    plan.add(source, [source](Job& job) { bakeSource(job, source); });
    plan.addContactSheet("lineup:" + std::filesystem::path(source).stem().string(),
                         [source](Job& job) { return drawLineUp(job, readFigures(job, source)); });
    // Planning looks only at the top statements, to learn the names. A mistake inside a figure
    // comes to light when a job or sheet reads it, not here.
    for (const Statement& statement : Statement::parseFile(source, plan.sources().read(source)))
      if (statement.words[0] == "figure") offerStrips(plan, source, statement.word(1));
  }
}

}  // namespace dusk::bake
