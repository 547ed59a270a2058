#pragma once

#include <memory>
#include <vector>

namespace dusk {

class Shader;

// A software renderer makes a program ready at the first draw that uses it, which takes several milliseconds:
// too long for the frame that opens a screen. A game names the programs that it will need while a loading
// screen shows, and the renderer draws with each of them, and with its own, at its next frame.
class ProgramWarmup {
 public:
  static ProgramWarmup& getInstance();

  void request(std::vector<std::shared_ptr<const Shader>> shaders);
  // What was requested and not yet taken; `pending` says whether anything was.
  std::vector<std::shared_ptr<const Shader>> take();
  bool pending() const { return m_pending; }

 private:
  std::vector<std::shared_ptr<const Shader>> m_shaders;
  bool m_pending = false;
};

}  // namespace dusk
