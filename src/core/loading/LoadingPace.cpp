/*
 * Moves the bar one step a tick, at the pace that the loader's state selects.
 */
#include "core/loading/LoadingPace.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr double kFull = 100;

}  // namespace

LoadingPace::Due LoadingPace::tick() {
  const Pace pace = current();
  // Caps must not fall from one state to the next, or the bar would jump back.
  m_percent = std::min(m_percent + pace.step, pace.cap);
  if (!m_built && m_percent >= m_paces.complete.cap) {
    m_built = true;
    return Due::Build;
  }
  return m_percent >= kFull ? Due::Finish : Due::Nothing;
}

LoadingPace::Pace LoadingPace::current() const {
  if (m_built) return {m_paces.builtStep, kFull};
  // Before loaderStarted the stored state may still be an earlier load's, so it is not read.
  const LoadingMgr::LoadState state = m_loading ? LoadingMgr::getSuccess() : LoadingMgr::LoadState::Running;
  if (state == LoadingMgr::LoadState::Complete) return m_paces.complete;
  return state == LoadingMgr::LoadState::SheetsIn ? m_paces.sheetsIn : m_paces.loadingSheets;
}

}  // namespace dusk
