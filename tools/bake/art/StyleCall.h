#pragma once

#include "bake/art/ArtLibrary.h"

namespace dusk::bake {

// A style with its parameters bound: what to draw, and the variables to draw it with.
struct StyleCall {
  Element body;
  Scope scope;
};

// Binds the call's attributes, then the style's defaults in their order. `size` also sets w and h; those and
// the time are inherited from the caller. An <image> is its own body and sees all of the caller's variables.
StyleCall bindStyle(const ArtLibrary& library, const Element& call, const Scope& caller);

// The attributes of a call that place what it draws instead of being handed to the style.
bool isPlacement(std::string_view attribute);

}  // namespace dusk::bake
