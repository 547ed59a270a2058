#pragma once

#include <optional>
#include <string>

#include "rules/protocol/ErrorCode.h"

namespace dusk {

// What the player is told of an error code. It works before the other tables are loaded.
std::string errorText(std::optional<ErrorCode> code);

}  // namespace dusk
