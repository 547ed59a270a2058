#pragma once

#include <sys/types.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/protocol/wire/Value.h"

namespace dusk::test {

// The pilot as a program of its own, so that several games can play at once, each in its own process,
// against one server. It is stopped with its object.
class PilotProcess {
 public:
  explicit PilotProcess(const std::vector<std::string>& arguments);
  ~PilotProcess();
  PilotProcess(const PilotProcess&) = delete;
  PilotProcess& operator=(const PilotProcess&) = delete;

  // One command line and its answer; throws if the pilot has gone.
  wire::Value run(std::string_view line);
  // Lines that must succeed: the first that fails throws, saying what was on the screen.
  void play(std::initializer_list<std::string_view> lines);
  // Whether a name, or a text in double quotes, shows within `seconds` of the pilot's time.
  bool sees(std::string_view target, double seconds = 0.1);

  std::string name;  // in failures

 private:
  pid_t m_child = -1;
  std::FILE* m_to = nullptr;
  std::FILE* m_from = nullptr;
};

}  // namespace dusk::test
