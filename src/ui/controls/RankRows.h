#pragma once

#include <optional>
#include <string>

namespace dusk {

class Node;
class Widget;

// What the screens of ranked rows share: a row's place, the player's own line and the way out of the rows.
namespace RankRows {

// Shows a row's place in its cell: the medal "rankNum_Image" of cells 1 to 3 when the place is the cell's
// own, else the number "rankNum_AtlasLabel". Both start hidden, and the one answered is the row reveal's to
// show.
Node& placeWidget(Widget& cell, int index, int rank);

// The own line under the rows: "noneRank_Image" in place of the rank while it is 0, and the own value.
void drawOwnLine(Widget& screen, std::optional<int> rank, const std::string& score);

// The panel of rows stops its reveals and sinks away as the screen closes.
void sink(Widget& rows);

}  // namespace RankRows

}  // namespace dusk
