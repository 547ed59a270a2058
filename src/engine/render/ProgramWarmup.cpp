/*
 * Gathers shaders over any number of requests until one `take` hands them all over.
 */
#include "engine/render/ProgramWarmup.h"

#include <utility>

#include "engine/base/Context.h"

namespace dusk {

ProgramWarmup& ProgramWarmup::getInstance() { return processContext().get<ProgramWarmup>(); }

void ProgramWarmup::request(std::vector<std::shared_ptr<const Shader>> shaders) {
  // Set for an empty list too, so `pending` cannot be replaced by a look at `m_shaders`.
  m_pending = true;
  for (std::shared_ptr<const Shader>& shader : shaders) m_shaders.push_back(std::move(shader));
}

std::vector<std::shared_ptr<const Shader>> ProgramWarmup::take() {
  m_pending = false;
  return std::exchange(m_shaders, {});
}

}  // namespace dusk
