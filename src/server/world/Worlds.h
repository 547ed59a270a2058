#pragma once

namespace dusk::server {

// The worlds of the server list. An account has a character of its own in each.
struct World {
  enum Status { kQuiet = 1, kBusy = 2 };
  int id;
  const char* name;
  Status status;
};

inline constexpr World kWorlds[] = {{1, "暮色一区", World::kBusy}, {2, "黎明二区", World::kQuiet}};

}  // namespace dusk::server
