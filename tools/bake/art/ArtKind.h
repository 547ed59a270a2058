#pragma once

namespace dusk::bake {

class Plan;

// Plans content/art: loose images, sheets, particles and the index of all images. Each source file and each
// sheet has a contact sheet.
void planArt(Plan& plan);

}  // namespace dusk::bake
