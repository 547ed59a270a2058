/*
 * Turns the art files into orders: pictures sorted into sheets or loose images, and particle
 * elements set aside. The top level of a file is walked first, a sheet or folder then expands its
 * children, and a child becomes one Drawing per frame. Size, slice and name are settled here, but
 * nothing is painted. Each Drawing carries its element and a scope holding t and f, so that it can
 * be drawn later on its own.
 */
#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "bake/art/Drawing.h"
#include "bake/art/StyleCall.h"

namespace dusk::bake {
namespace {

constexpr double kMaxSide = 4096;
constexpr double kMaxFrames = 500;

// A missing setting gives the same empty list as a blank one, so callers only test for empty.
std::vector<double> numbersOf(const Element& element, const Scope& bound, const char* name) {
  const std::string* text = bound.find(name);
  return text ? element.blaming([&] { return numbers(*text); }) : std::vector<double>{};
}

// One number serves all four sides; two are left-and-right and top-and-bottom.
std::optional<std::array<int, 4>> sliceOf(const Element& element, const Scope& bound,
                                          const ImageInfo& image) {
  const auto given = numbersOf(element, bound, "slice");
  if (given.empty()) return {};
  // Empty was returned above, so this never divides by zero. 3 numbers leave 1 and 5 leave 4, so
  // both fail.
  if (4 % given.size() != 0) element.fail("a slice is 1, 2 or 4 numbers");
  std::array<int, 4> insets{};
  // The order is left, top, right, bottom: "10 4" becomes 10, 4, 10, 4.
  for (size_t side = 0; side < 4; ++side) insets[side] = static_cast<int>(given[side % given.size()]);
  if (insets[0] + insets[2] >= image.width || insets[1] + insets[3] >= image.height) {
    element.fail("the slice leaves nothing to stretch");
  }
  return insets;
}

ImageInfo describe(const Element& element, const Scope& bound) {
  const auto size = numbersOf(element, bound, "size");
  if (size.empty() || std::ranges::min(size) < 1 || std::ranges::max(size) > kMaxSide) {
    element.fail(fmt::format("a picture needs a size from 1 to {}", kMaxSide));
  }
  // One number makes a square, since front and back are then the same. Rounding up keeps a part
  // pixel: 10.2 becomes 11.
  ImageInfo image{.width = static_cast<int>(std::ceil(size.front())),
                  .height = static_cast<int>(std::ceil(size.back())),
                  .where = element.where()};
  image.slice = sliceOf(element, bound, image);
  return image;
}

std::string frameName(const Element& element, const std::string& pattern, int frame) {
  try {
    if (pattern.find('%') != pattern.npos) return fmt::sprintf(pattern, frame);
  } catch (const fmt::format_error&) {
    // Reported below, with its place.
  }
  element.fail("the name of an effect needs a %d for the frame");
}

// Adds the picture that the element stands for, or each frame of it. `frames` runs t from 0 to 1; `cycle`
// stops one step short, so that a loop does not show the same moment twice.
void addDrawings(const ArtLibrary& library, const Element& element, Scope scope, const std::string& folder,
                 std::vector<Drawing>& into) {
  scope.set("t", 0);
  scope.set("f", 1);
  // Bound once, with t at 0 and f at 1, so size, slice and frame count hold for the whole effect.
  const Scope bound = bindStyle(library, element, scope).scope;
  ImageInfo image = describe(element, bound);
  const std::string name = folder + element.value("name", scope);
  if (!name.ends_with(".png")) element.fail("a picture needs a name that ends in .png");

  const auto cycle = numbersOf(element, bound, "cycle");
  const auto frames = cycle.empty() ? numbersOf(element, bound, "frames") : cycle;
  const double count = frames.empty() ? 1 : std::min(frames[0], kMaxFrames);
  for (int frame = 1; frame <= count; ++frame) {
    scope.set("f", frame);
    // 5 frames give 0, 0.25, 0.5, 0.75, 1; a cycle of 4 gives 0, 0.25, 0.5, 0.75. The floor of 1
    // avoids 0 / 0 for a single frame.
    scope.set("t", (frame - 1) / std::max(1.0, cycle.empty() ? count - 1 : count));
    image.name = frames.empty() ? name : frameName(element, name, frame);
    into.push_back({image, element, scope});
  }
}

void addGroup(const ArtLibrary& library, const Element& group, const Scope& outer, ArtOrders& orders) {
  const std::string name = group.value("name", outer);
  if (name.empty()) group.fail(fmt::format("<{}> needs a name", group.tag()));
  const bool isSheet = group.tag() == "sheet";
  std::vector<Drawing>& drawings = isSheet ? orders.sheets[name] : orders.looseImages;
  // The list may already hold pictures of an earlier group; those from here on belong to this one.
  const size_t first = drawings.size();
  group.forEachChild(outer, [&](const Element& element, const Scope& scope) {
    addDrawings(library, element, scope, isSheet ? "" : name + "/", drawings);
  });
  for (size_t i = first; isSheet && i < drawings.size(); ++i) drawings[i].info.sheet = name + ".plist";
}

}  // namespace

ArtOrders collectOrders(const ArtLibrary& library) {
  ArtOrders orders;
  for (const ArtFile& file : library.files()) {
    Element{&file, file.xml.root()}.forEachChild({}, [&](const Element& element, const Scope& scope) {
      const std::string_view tag = element.tag();
      if (tag == "sheet" || tag == "folder") {
        addGroup(library, element, scope, orders);
      } else if (tag == "particles") {
        orders.particles.push_back(element);
      } else if (tag != "style" && tag != "colors") {
        element.fail(fmt::format("<{}> must lie in a <sheet>, a <folder> or a <style>", tag));
      }
    });
  }
  return orders;
}

}  // namespace dusk::bake
