/*
 * Hands out the one Upcalls object that the process context holds.
 */
#include "core/Upcalls.h"

#include "engine/base/Context.h"

namespace dusk {

Upcalls& upcalls() { return processContext().get<Upcalls>(); }

}  // namespace dusk
