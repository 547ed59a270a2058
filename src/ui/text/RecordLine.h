#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "ui/text/TextRun.h"

namespace dusk {

// A line of a history list: how long ago it happened (or its date, once a day has passed), and from a fixed
// place the sentence of what happened. The line is named "nodes" and is as large as its content.
Owned<Node> createRecordLine(std::int64_t time, const Paragraph& sentence);

}  // namespace dusk
