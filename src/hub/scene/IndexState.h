#pragma once

// Turns the server's state flags into the hub's red dots and NPC marks.
namespace dusk::IndexState {

// Also hands a newly gained title on, once, to the hub's pop-up and the tutorial. Does nothing without a hub.
void updateState();

}  // namespace dusk::IndexState
