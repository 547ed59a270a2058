#pragma once

#include <string>
#include <vector>

#include "rules/protocol/commands/Hub.h"

namespace dusk::server {

// What features leave for the hub to announce. Each is handed over once.
struct HubNews {
  static constexpr const char* kRecord = "hubNews";
  std::vector<std::string> Achieve;
  int NewTitle = 0;
  WIRE_FIELDS(Achieve, NewTitle)
};

}  // namespace dusk::server
