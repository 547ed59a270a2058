#pragma once

#include <initializer_list>
#include <string_view>

#include "pilot/Pilot.h"
#include "pilot/ScratchDir.h"

namespace dusk::bench {

// One game at 960x640 on a fresh data folder.
class Run {
 public:
  // Starts it.
  Run();

  pilot::Pilot& pilot() { return m_pilot; }
  // Pilot commands. One that fails, or a trapped error, throws: the figures would mean nothing.
  wire::Value play(std::string_view line);
  void play(std::initializer_list<std::string_view> lines);
  void enterHub(int level);
  // Returns when the last pixel is drawn.
  FrameStats draw();

 private:
  pilot::ScratchDir m_data;
  pilot::Pilot m_pilot;
};

}  // namespace dusk::bench
