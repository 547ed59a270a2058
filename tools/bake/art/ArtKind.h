#pragma once

#include <string>

namespace dusk::bake {

class Bitmap;
class Plan;
class Sources;

// Plans content/art: loose images, sheets, particles and the index of all images. Each source file and each
// sheet has a contact sheet.
void planArt(Plan& plan);

// Draws one image of a <folder>, for the contact sheets of other kinds.
Bitmap drawLooseImage(const Sources& sources, const std::string& name);

}  // namespace dusk::bake
