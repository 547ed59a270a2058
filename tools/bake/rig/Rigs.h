#pragma once

namespace dusk::bake {

class Plan;

// Bakes the figures of rigs/**.rig into skeletons and into folders of images that dress them. Offers the
// contact sheets "figure:NAME", with every animation, and "lineup:FILE", with every figure of a source.
void planRigs(Plan& plan);

}  // namespace dusk::bake
