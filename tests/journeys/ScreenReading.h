#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/PilotProcess.h"

namespace dusk::test {

// What a game shows, read from the pilot's tree of the nodes on screen.

// A text as `sees` and `until` look for it: in double quotes, to tell it from a node's name.
std::string inQuotes(std::string_view text);
// The texts on the screen, in the tree's order; a chat row's indent of wide spaces, which leaves room for the
// name before it, is dropped.
std::vector<std::string> textsOf(PilotProcess& player);
// The texts of a list, oldest first, read back as a player does: from where it stands, scrolling towards its
// start until nothing new shows. Where two looks overlap, the overlap is read once. A node named `mark`
// reads as its name.
std::vector<std::string> textsOfList(PilotProcess& player, std::string_view list, std::string_view mark = {});
// How many nodes show exactly that text.
int shown(PilotProcess& player, std::string_view text);
// The text of the first node of that name, empty if none shows.
std::string textOn(PilotProcess& player, std::string_view name);
// The texts of the named nodes in the first row where a node shows `text`, by name; empty if none shows it.
std::map<std::string, std::string> rowShowing(PilotProcess& player, const std::string& text);
// Taps the button of that name in the row that shows `name`, scrolling the list up until the row shows.
void tapInRowOf(PilotProcess& player, const std::string& name, std::string_view button);

}  // namespace dusk::test
