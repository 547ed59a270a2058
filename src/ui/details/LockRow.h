#pragma once

#include <functional>

namespace dusk {

class Widget;

// Makes a tap lock and free a row of the item popup in turn, and call `onToggle`; without that callback it
// stays free. The state is the tag of its "lock_Image": 1 free, -1 locked.
void makeLockRow(Widget& row, std::function<void()> onToggle, bool playEffect);

}  // namespace dusk
