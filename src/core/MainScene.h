#pragma once

namespace dusk {

// What the host runs at launch, and again when the game asks it for a restart: the configuration, then the
// main scene under the error trap.
void startGameScript();

// The start-up step, which shows nothing itself: it applies a pending content update, asks for the platform
// login, sets the volumes and opens the login screen.
void MainScene();

}  // namespace dusk
