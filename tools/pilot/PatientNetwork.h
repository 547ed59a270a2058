#pragma once

#include <chrono>
#include <memory>

#include "engine/base/Handle.h"
#include "engine/net/HttpTransport.h"

namespace dusk::pilot {

// The pilot's game lives on simulated time, which stands still while a frame waits for the server's answer.
// So an answer that a loaded machine is slow to give is not lost, as a window's would be after its ten
// seconds of real time: the game sees it come in the next frame, whatever the wait. Only a server that is
// gone still counts as silent, after this much longer a wait.
//
// For the same reason the pilot plays many times faster than a person, and a server that counts a
// client's requests per second of real time turns it away long before a player could be. Such a refusal
// comes before the server acts, so the request waits out the server's count in real time and goes again,
// and the game sees only the answer, a few frames late. A server that keeps refusing for the whole
// patience is passed on as it is.
class PatientNetwork final : public HttpTransport, public Tracked {
 public:
  using RealClock = std::chrono::steady_clock;
  static constexpr Seconds kPatience = 300;

  explicit PatientNetwork(std::unique_ptr<HttpTransport> real, Seconds patience = kPatience)
      : m_real(std::move(real)), m_patience(patience) {}

  void post(std::string url, Seconds timeout, Completion done) override;

 private:
  void send(std::string url, RealClock::time_point since, Seconds pause, Completion done);

  std::unique_ptr<HttpTransport> m_real;
  Seconds m_patience;
};

}  // namespace dusk::pilot
