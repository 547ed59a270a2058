#pragma once

#include <string>

namespace dusk {

// The message of the error code `Id`.
struct ErrorRow {
  static constexpr const char* kTable = "Error";
  int Id = 0;
  std::string Text;
  std::string Desc;  // never shown
};

// A tip of the loading screen.
struct LoadingRow {
  static constexpr const char* kTable = "Loading";
  int Id = 0;
  std::string Describe;
};

// A person of the hub, with three lines of speech.
struct NpcRow {
  static constexpr const char* kTable = "Npc";
  int Id = 0;
  std::string Name;
  std::string TypeName;
  std::string Language1;
  std::string Language2;
  std::string Language3;
};

// The name of an item picture.
struct ArtRow {
  static constexpr const char* kTable = "Art";
  int Id = 0;
  std::string Name;
};

}  // namespace dusk
