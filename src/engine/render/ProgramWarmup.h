#pragma once

#include <memory>
#include <vector>

namespace dusk {

class Shader;

// A software renderer builds code for a program at the first draw in each new state, which takes several
// milliseconds, and tens where it has not kept that code on disk: too long for the frame that opens a screen.
// A game names the programs that it will need while a loading screen shows, and the renderer draws with each
// of them, and with its own, in every state that the game draws in, at its next frame or spread over the next
// few (see Renderer).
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
