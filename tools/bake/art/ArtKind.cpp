/*
 * Plans the jobs that turn the art sources into sheets, loose images, an index and contact sheets.
 * planArt() parses the sources once into a shared Art, declares the pictures to the plan and adds
 * jobs that hold on to that Art. The jobs render through Art::render(), while the recipes give the
 * text by which a change is noticed. The index is built from the declared images, so it must be
 * planned after the last declaration.
 */
#include "bake/art/ArtKind.h"

#include <fmt/format.h>

#include "bake/art/Drawing.h"
#include "bake/art/Particles.h"
#include "bake/image/ContactSheet.h"
#include "bake/image/Packer.h"
#include "bake/image/Png.h"
#include "bake/image/Svg.h"

namespace dusk::bake {
namespace {

// Jobs outlive planning, and keep this alive between them.
struct Art {
  explicit Art(const Sources& sources) : library(sources), orders(collectOrders(library)) {}

  Bitmap render(const Drawing& drawing) const {
    return renderSvg(toSvg(library, drawing), drawing.info.width, drawing.info.height, drawing.info.where);
  }

  // Judging by the unfolded SVG means that an edit to a shared style redraws only the pictures that it
  // changes.
  std::string recipe(const Drawing& drawing) const {
    // The name and the slice are part of the recipe because a sheet's frame entries carry them:
    // changing either must rebake even when the pixels stay the same.
    return drawing.info.name + drawing.info.sliceText() + toSvg(library, drawing);
  }

  // Must stay above orders: members are built in this order, and collectOrders() reads the
  // finished library.
  ArtLibrary library;
  ArtOrders orders;
};
using SharedArt = std::shared_ptr<const Art>;

void setText(pugi::xml_node node, const char* attribute, const std::string& text) {
  // An empty text leaves the attribute out, so a loose image has no sheet attribute in the index.
  if (!text.empty()) node.append_attribute(attribute) = text.c_str();
}

std::string pair(int first, int second) { return fmt::format("{} {}", first, second); }

// Trims each picture to its ink before packing and notes what was cut. A 64 by 64 picture with ink
// of 20 by 30 at 10, 12 is packed as that crop, with offset "10 12" and source "64 64".
void bakeSheet(Job& job, const Art& art, const std::string& name) {
  const std::vector<Drawing>& drawings = art.orders.sheets.at(name);
  std::vector<Bitmap> bitmaps;
  // Runs parallel to drawings, bitmaps and the packed rects; all four are matched by index, so no
  // picture may be skipped.
  std::vector<PixelRect> kept;
  for (const Drawing& drawing : drawings) {
    const Bitmap bitmap = art.render(drawing);
    // A sliced picture is kept whole, transparent edges included, so its offset is 0 0.
    kept.push_back(drawing.info.slice ? PixelRect{0, 0, bitmap.width(), bitmap.height()}
                                      : bitmap.inkBounds());
    bitmaps.push_back(bitmap.cropped(kept.back()));
  }
  const PackedBitmaps packed = packBitmaps(bitmaps);

  pugi::xml_document document;
  auto sheet = document.append_child("sheet");
  // Only the last part of the path: sheet ui/common names its texture common.png, and both files
  // land in res/ui.
  setText(sheet, "texture", std::filesystem::path(name + ".png").filename());
  setText(sheet, "size", pair(packed.texture.width(), packed.texture.height()));
  for (size_t i = 0; i < drawings.size(); ++i) {
    const ImageInfo& image = drawings[i].info;
    const PixelRect& rect = packed.rects[i];
    auto frame = sheet.append_child("frame");
    setText(frame, "name", image.name);
    setText(frame, "rect", fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height));
    setText(frame, "offset", pair(kept[i].x, kept[i].y));
    setText(frame, "source", pair(image.width, image.height));
    setText(frame, "slice", image.sliceText());
  }
  job.write("res/" + name + ".plist", toText(document));
  job.write("res/" + name + ".png", encodePng(packed.texture));
}

void planSheet(Plan& plan, const SharedArt& art, const std::string& name) {
  const auto recipe = [art, name] {
    std::string all;
    // One text for the whole sheet, so adding, removing, reordering or changing a single picture
    // bakes all of it again.
    for (const Drawing& drawing : art->orders.sheets.at(name)) all += art->recipe(drawing);
    return all;
  };
  plan.add(
      name + ".plist", [art, name](Job& job) { bakeSheet(job, *art, name); }, recipe);
}

void planLooseImage(Plan& plan, const SharedArt& art, const Drawing* drawing) {
  // The copy captures the shared Art too, which keeps the raw drawing pointer valid until the job
  // has run.
  const auto draw = [=](Job& job) {
    job.write("res/" + drawing->info.name, encodePng(art->render(*drawing)));
  };
  plan.add(drawing->info.name, draw, [=] { return art->recipe(*drawing); });
}

void planIndex(Plan& plan) {
  pugi::xml_document document;
  auto index = document.append_child("images");
  for (const auto& [name, image] : plan.images()) {
    auto entry = index.append_child(image.sheet.empty() ? "image" : "frame");
    setText(entry, "name", name);
    setText(entry, "sheet", image.sheet);
    setText(entry, "size", pair(image.width, image.height));
    setText(entry, "slice", image.sliceText());
  }
  // Fixed while planning, and used both as the content and as the recipe.
  const std::string text = toText(document);
  plan.add(
      "images.xml", [text](Job& job) { job.write("res/images.xml", text); }, [text] { return text; });
}

void planContactSheet(Plan& plan, const SharedArt& art, const std::string& name,
                      const std::vector<const Drawing*>& drawings) {
  plan.addContactSheet(name, [=](Job&) {
    std::vector<Captioned> pictures;
    for (const Drawing* drawing : drawings) {
      const std::string& frame = *drawing->scope.find("f");
      const std::string stem = std::filesystem::path(drawing->info.name).stem();
      // Pictures whose f is 1 are captioned with their file stem, others with the value of f.
      pictures.push_back({frame == "1" ? stem : frame, art->render(*drawing)});
    }
    return contactSheet(pictures);
  });
}

}  // namespace

// Parses all art sources on every call and searches loose images only; the name of a picture in a
// sheet ends in the exception.
Bitmap drawLooseImage(const Sources& sources, const std::string& name) {
  const Art art(sources);
  for (const Drawing& drawing : art.orders.looseImages) {
    if (drawing.info.name == name) return art.render(drawing);
  }
  throw std::runtime_error("nothing draws " + name);
}

void planArt(Plan& plan) {
  const auto art = std::make_shared<const Art>(plan.sources());
  std::map<std::string, std::vector<const Drawing*>> contactSheets;
  const auto declare = [&](const Drawing& drawing) {
    plan.declareImage(drawing.info);
    // A picture in a sheet is listed twice, under its source file and under its sheet. The
    // pointers lead into the shared Art, whose vectors no longer change.
    contactSheets[drawing.info.where.file].push_back(&drawing);
    if (!drawing.info.sheet.empty()) contactSheets[drawing.info.sheet].push_back(&drawing);
  };
  for (const auto& [name, drawings] : art->orders.sheets) {
    for (const Drawing& drawing : drawings) declare(drawing);
    planSheet(plan, art, name);
  }
  for (const Drawing& drawing : art->orders.looseImages) {
    declare(drawing);
    planLooseImage(plan, art, &drawing);
  }
  for (const Element& particles : art->orders.particles) planParticles(plan, particles);
  planIndex(plan);
  for (const auto& [name, drawings] : contactSheets) planContactSheet(plan, art, name, drawings);
}

}  // namespace dusk::bake
