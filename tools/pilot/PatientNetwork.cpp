/*
 * Sends a request through the real transport and sends it again while the answer is too many
 * requests, with pauses that double from 0.01 up to 0.5 seconds.
 */
#include "pilot/PatientNetwork.h"

#include <algorithm>
#include <thread>

namespace dusk::pilot {
namespace {

// A server that counts requests lets one more through every few milliseconds of real time.
constexpr Seconds kFirstPause = 0.01;
constexpr Seconds kLongestPause = 0.5;

}  // namespace

void PatientNetwork::post(std::string url, Seconds /*timeout*/, Completion done) {
  send(std::move(url), RealClock::now(), kFirstPause, std::move(done));
}

void PatientNetwork::send(std::string url, RealClock::time_point since, Seconds pause, Completion done) {
  m_real->post(
      url, m_patience,
      [this, alive = Handle(this), url, since, pause, done = std::move(done)](const HttpResponse& answer) {
        const Seconds waited = std::chrono::duration<Seconds>(RealClock::now() - since).count();
        // The handle is checked first, because m_patience belongs to this object. A retry whose
        // pause would overrun the patience is not begun.
        if (!alive || answer.status != HttpResponse::kTooManyRequests || waited + pause > m_patience) {
          return done(answer);
        }
        std::this_thread::sleep_for(std::chrono::duration<Seconds>(pause));
        send(url, since, std::min(pause * 2, kLongestPause), done);
      });
}

}  // namespace dusk::pilot
