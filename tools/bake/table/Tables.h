#pragma once

namespace dusk::bake {

class Plan;

// Bakes content/tables/*.table into src/json/<Table>.json and the schema BTitle.json.
void planTables(Plan& plan);

}  // namespace dusk::bake
