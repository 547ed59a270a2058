/*
 * Checks the settings of a particles element against a table of how many numbers each takes, then
 * plans a job that writes the element out as XML. Faults in the settings show while planning,
 * before the job runs.
 */
#include "bake/art/Particles.h"

#include <fmt/format.h>

#include "bake/pipeline/Plan.h"

namespace dusk::bake {
namespace {

// How many numbers each setting holds.
const std::map<std::string_view, size_t> kSettings = {
    {"max", 1},     {"duration", 1},  {"rate", 1},    {"additive", 1},   {"life", 2},
    {"angle", 2},   {"speed", 2},     {"gravity", 2}, {"spread", 2},     {"startSize", 2},
    {"endSize", 2}, {"startSpin", 2}, {"endSpin", 2}, {"startColor", 4}, {"endColor", 4}};

}  // namespace

void planParticles(Plan& plan, const Element& particles) {
  const XmlSource& source = particles.file->xml;
  const std::string name = source.required(particles.node, "name");
  const std::string texture = source.required(particles.node, "texture");
  pugi::xml_document document;
  // A copy, so that removing the name leaves the source tree as it was.
  auto root = document.append_copy(particles.node);
  root.remove_attribute("name");
  for (const auto setting : root.attributes()) {
    // The texture is text, not numbers, so it skips the table but stays in the output.
    if (std::string_view(setting.name()) == "texture") continue;
    const auto known = kSettings.find(setting.name());
    if (known == kSettings.end()) particles.fail(fmt::format("particles have no \"{}\"", setting.name()));
    if (particles.blaming([&] { return numbers(setting.value()); }).size() != known->second) {
      particles.fail(fmt::format("\"{}\" takes {} numbers", setting.name(), known->second));
    }
  }
  const std::string text = toText(document);
  // Both functions capture copies, as they may run after this call has returned.
  plan.add(
      name,
      [=, where = particles.where()](Job& job) {
        job.requireImage(texture, where);
        job.write("res/" + name, text);
      },
      [=] { return text; });
}

}  // namespace dusk::bake
