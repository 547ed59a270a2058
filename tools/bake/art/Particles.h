#pragma once

#include "bake/art/ArtLibrary.h"

namespace dusk::bake {

class Plan;

// Adds the job that checks a <particles> element and writes it as a particle file.
void planParticles(Plan& plan, const Element& particles);

}  // namespace dusk::bake
