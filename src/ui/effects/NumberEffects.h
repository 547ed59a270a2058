#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/widget/AtlasText.h"

// The large golden digits. Their strip has "+", "-" and "/" as the three glyphs after "9".
namespace dusk::DataHelper {

Owned<AtlasText> createNumByType3(std::string text);
void setType3Num(AtlasText& label, std::string text);

// Counts the label up to `to`, then stops all its actions and calls `onDone`.
void numLabelRun(AtlasText& label, std::int64_t from, std::int64_t to, Seconds duration,
                 std::function<void()> onDone = {});

}  // namespace dusk::DataHelper
