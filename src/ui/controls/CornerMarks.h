#pragma once

namespace dusk {

class Widget;

// The four marks at the corners of a selected cell: its children "leftUp_Image", "leftDown_Image",
// "rightUp_Image" and "rightDown_Image". A cell without them is left alone.
namespace CornerMarks {

// Starts the marks bouncing outward along their diagonals and back, for as long as the cell lives, and
// shows or hides them.
void startBounce(Widget& cell, bool shown);
void show(Widget& cell, bool shown);

}  // namespace CornerMarks
}  // namespace dusk
