/*
 * Turns a particle file into a shared, constant ParticleDef. loadParticleDef reads the text and
 * readParticleDef takes the values from the attributes of its root element; a file that cannot be
 * read or parsed ends in a default definition, so the result is never null and may be dereferenced
 * unchecked.
 */
#include "engine/particle/ParticleDef.h"

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/XmlAsset.h"
#include "engine/render/FrameCache.h"

namespace dusk {

namespace {

std::shared_ptr<const ParticleDef> readParticleDef(std::string_view name, std::string_view text) {
  const XmlAsset file(name, text, "particles");
  const pugi::xml_node root = file.root();

  const auto pair = [&](const char* attribute) {
    const auto [x, y] = file.numbers<2>(root, attribute);
    return Vec2(x, y);
  };
  // The mean comes first, then the variance: an angle given as 90 and 20 ranges from 70 to 110.
  const auto varied = [&](const char* attribute) {
    const Vec2 value = pair(attribute);
    return Varied<float>{value.x, value.y};
  };
  // The first four numbers are the mean red, green, blue and alpha, the last four their variances.
  const auto color = [&](const char* attribute) {
    const auto v = file.numbers<8>(root, attribute);
    return Varied<ParticleColor>{{v[0], v[1], v[2], v[3]}, {v[4], v[5], v[6], v[7]}};
  };
  return std::make_shared<ParticleDef>(ParticleDef{
      .image = loadImage(root.attribute("texture").value()),
      .blend = root.attribute("additive").as_bool() ? Blend::Additive : Blend::Normal,
      .maxParticles = static_cast<int>(file.number(root, "max")),
      .duration = file.number(root, "duration"),
      .rate = file.number(root, "rate"),
      .spread = pair("spread"),
      .gravity = pair("gravity"),
      .life = varied("life"),
      .angle = varied("angle"),
      .speed = varied("speed"),
      .startSize = varied("startSize"),
      .endSize = varied("endSize"),
      .startSpin = varied("startSpin"),
      .endSpin = varied("endSpin"),
      .startColor = color("startColor"),
      .endColor = color("endColor"),
  });
}

}  // namespace

std::shared_ptr<const ParticleDef> loadParticleDef(std::string_view name) {
  const auto text = ContentPaths::getInstance().read(name);
  // The default has a maxParticles of 0, which leaves no room for a particle in
  // ParticleSystem::emit.
  if (!text) return std::make_shared<ParticleDef>();
  try {
    return readParticleDef(name, *text);
  } catch (const AssetError& error) {
    reportDamagedAsset(error);
    return std::make_shared<ParticleDef>();
  }
}

}  // namespace dusk
