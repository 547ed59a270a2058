#pragma once

namespace dusk::bake {

class Plan;

// Turns each text grid of content/maps/ into a .tmx, and offers it as a contact sheet.
void planMaps(Plan& plan);

}  // namespace dusk::bake
