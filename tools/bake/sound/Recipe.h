#pragma once

#include <initializer_list>
#include <string_view>

#include "bake/pipeline/XmlSource.h"
#include "bake/sound/Synth.h"

namespace dusk::bake {

// An element of a sound source, with checked access to its numbers.
struct Recipe {
  const XmlSource& source;
  pugi::xml_node node;

  // Fails on an attribute that is not listed, which would otherwise be a silent typing error.
  void allowOnly(std::initializer_list<std::string_view> attributes) const;
  // A number above 0.
  double number(const char* attribute, double fallback) const;
  // One or two numbers above 0; zeros when the attribute is absent.
  Glide pair(const char* attribute) const;
};

// What an instrument's tones are played at: their pitches are multiples of the note's, and those without a
// length of their own are held as long as the note.
struct Note {
  double hertz = 1;
  double length = 0;
};

// Plays the <tone> children of an effect or an instrument.
Samples playTones(const Recipe& parent, Note note = {});

// Applies the element's echo="DELAY FEEDBACK", if it has one.
void applyEcho(const Recipe& recipe, Samples& sound);

}  // namespace dusk::bake
