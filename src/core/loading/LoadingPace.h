#pragma once

#include "core/loading/LoadingMgr.h"

namespace dusk {

// How a loading bar moves, a tick at a time: slowly while the loader works and faster as it gets on, each
// state up to its cap. At the cap of a complete load the scene behind the bar is due to be built; the bar
// then runs on to 100, and the loading is done.
class LoadingPace {
 public:
  // How far the bar moves in a tick, and where it stops.
  struct Pace {
    double step;
    double cap;
  };
  struct Paces {
    Pace loadingSheets;
    Pace sheetsIn;
    Pace complete;
    double builtStep;
  };
  enum class Due { Nothing, Build, Finish };

  explicit LoadingPace(const Paces& paces) : m_paces(paces) {}

  // From now on the loader's state is this bar's.
  void loaderStarted() { m_loading = true; }
  // Moves the bar on and says what is due: the scene, once, or the end.
  Due tick();
  double percent() const { return m_percent; }

 private:
  Pace current() const;

  Paces m_paces;
  double m_percent = 0;
  bool m_loading = false;
  bool m_built = false;
};

}  // namespace dusk
