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

// The player's strength as the hub last reported it.
struct ReportedPower {
  static constexpr const char* kRecord = "power";
  int Capa = 0;
  int Hp = 0;
  std::vector<WeaponPower> Weapons;
  WIRE_FIELDS(Capa, Hp, Weapons)
};

}  // namespace dusk::server
