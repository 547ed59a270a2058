/*
 * Collects the tasks, contact sheets and images that the kinds announce while planning, for the
 * baker and the jobs to use afterwards.
 */
#include "bake/pipeline/Plan.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace dusk::bake {

std::string ImageInfo::sliceText() const { return slice ? fmt::to_string(fmt::join(*slice, " ")) : ""; }

void Plan::add(std::string name, Work work, Recipe recipe) {
  m_tasks.push_back({m_kind, std::move(name), std::move(work), std::move(recipe)});
}

void Plan::addContactSheet(const std::string& name, Preview preview) {
  // A later sheet of the same name replaces the earlier one.
  m_contactSheets[name] = std::move(preview);
}

void Plan::declareImage(ImageInfo image) {
  if (const ImageInfo* first = findImage(image.name)) {
    throw SourceError(image.where, fmt::format("\"{}\" is already drawn at {}:{}", image.name,
                                               first->where.file, first->where.line));
  }
  // Copied because the image is moved in the same call that needs its name as the key.
  const std::string name = image.name;
  m_images.emplace(name, std::move(image));
}

const ImageInfo* Plan::findImage(const std::string& name) const {
  const auto found = m_images.find(name);
  // The pointer stays good while more images are added, as a map does not move its elements.
  return found == m_images.end() ? nullptr : &found->second;
}

}  // namespace dusk::bake
