#pragma once

namespace dusk {

class Game;

// Connects the calls that go up from one folder to a higher one. The receivers are owned by the game and
// outlive its restarts, so they look singletons up when they run. Each topic has a file and a line in
// Wiring.cpp.
void wireAll(Game& game);

}  // namespace dusk
