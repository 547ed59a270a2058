#pragma once

#include <memory>

#include "engine/net/HttpTransport.h"

namespace dusk::pilot {

// The pilot's game lives on simulated time, which stands still while a frame waits for the server's answer.
// So an answer that a loaded machine is slow to give is not lost, as a window's would be after its ten
// seconds of real time: the game sees it come in the next frame, whatever the wait. Only a server that is
// gone still counts as silent, after this much longer a wait.
class PatientNetwork final : public HttpTransport {
 public:
  static constexpr Seconds kPatience = 300;

  explicit PatientNetwork(std::unique_ptr<HttpTransport> real) : m_real(std::move(real)) {}

  void post(std::string url, Seconds /*timeout*/, Completion done) override {
    m_real->post(std::move(url), kPatience, std::move(done));
  }

 private:
  std::unique_ptr<HttpTransport> m_real;
};

}  // namespace dusk::pilot
