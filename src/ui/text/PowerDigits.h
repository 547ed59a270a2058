#pragma once

#include <cstdint>

namespace dusk {

class AtlasText;

// Writes a combat power into digits that hold the picture "wan_Image": from a million up, the ten thousands
// and that picture (万) after them.
void showPower(AtlasText& digits, std::int64_t power);

}  // namespace dusk
