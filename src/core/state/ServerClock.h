#pragma once

#include <cstdint>
#include <ctime>

namespace dusk {

// The server's clock as the client knows it: its own clock, moved by the offset that it learnt at login.
// Whatever shows a date or a countdown that the server decides (sign-in month, mail, events) reads this, in
// the game's time zone, so that the player sees the days turn when the server's do.
class ServerClock {
 public:
  static ServerClock& getInstance();

  // From the time that the server sent with a reply.
  void learn(std::int64_t serverNow);
  // When a tool moves the server's clock and the client's together.
  void shift(std::int64_t seconds) { m_offset += seconds; }

  std::int64_t now() const;
  // A moment as the game's clock shows it.
  static std::tm local(std::int64_t moment);

 private:
  std::int64_t m_offset = 0;
};

}  // namespace dusk
