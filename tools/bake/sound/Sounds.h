#pragma once

namespace dusk::bake {

class Plan;

// Synthesises the effects, tunes and speech of content/sound/, a job for each source file.
void planSounds(Plan& plan);

}  // namespace dusk::bake
