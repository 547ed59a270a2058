#pragma once

#include <stdexcept>
#include <string>

namespace dusk::bake {

// A place in a source. `file` is relative to the content folder; line 0 stands for the whole file.
struct Where {
  std::string file;
  int line = 0;
};

// A fault in a source. Its text reads "art/kit.xml:12: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Where& where, const std::string& reason)
      : std::runtime_error(where.file + (where.line > 0 ? ":" + std::to_string(where.line) : "") + ": " +
                           reason) {}
};

}  // namespace dusk::bake
