/*
 * Fetches the shared ScreenRequests from the process context.
 */
#include "ui/screen/FuncType.h"

#include "engine/base/Context.h"

namespace dusk {

ScreenRequests& ScreenRequests::getInstance() { return processContext().get<ScreenRequests>(); }

}  // namespace dusk
