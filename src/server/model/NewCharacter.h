#pragma once

#include <optional>
#include <string>

namespace dusk::server {

class Call;

// Makes a level-1 character with its starting goods and a default name, and answers its user id. A real
// account's character finds a welcome in its mailbox.
int createCharacter(Call& call, const std::optional<std::string>& account);

// Gives a player a name that nobody else has. Answers false, and changes nothing, if somebody has.
bool rename(Call& call, int uid, const std::string& name);

}  // namespace dusk::server
