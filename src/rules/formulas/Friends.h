#pragma once

namespace dusk {

class JsonMgr;

// How many friends a player of that level may have: the `Num` of the last `Friend` row whose level it
// reaches, 0 below the first.
int friendCapacity(const JsonMgr& tables, int level);

}  // namespace dusk
