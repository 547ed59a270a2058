#pragma once

#include <optional>
#include <string_view>

#include "core/state/Data.h"

namespace dusk {

// Reads a host's report: JSON, or failing that JSON whose texts may stand in single quotes. An apostrophe
// inside a text is part of that text. Nothing if the report is no object.
std::optional<PlatformLogin> parseHostReport(std::string_view report);

}  // namespace dusk
