#pragma once

#include <functional>

namespace dusk {

class Node;

// Builds a scene that the game cannot go on without: the login, the naming or the hub. If one of the files
// that it needs cannot be read, `partial` (what was built of it) goes, a notice names the file, and the game
// closes when the player closes the notice, or a little after the trap's toast if there can be no notice.
// The error goes on to the frame loop's trap.
void buildOrClose(const std::function<void()>& build, Node* partial = nullptr);

}  // namespace dusk
