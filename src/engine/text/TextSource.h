#pragma once

#include <string>

namespace dusk {

// A node that shows text implements this, so that tests and tools can read the screen.
class TextSource {
 public:
  virtual std::string shownText() const = 0;

 protected:
  ~TextSource() = default;
};

}  // namespace dusk
