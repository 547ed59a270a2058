/*
 * Passes a post() straight on to the real transport unless a fault is waiting in m_faults. The
 * oldest fault is then taken off the queue, and its deliver function decides what the game gets in
 * place of the plain reply, or when. Faults are queued by the public calls or, while a seed is
 * set, by maybeSpoil().
 */
#include "pilot/FaultyNetwork.h"

#include <iterator>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk::pilot {
namespace {

// What may come back in place of a reply: a proxy's page, a reply cut short, noise, nothing at all.
constexpr const char* kGarbled[] = {"<html><body><h1>502 Bad Gateway</h1></body></html>",
                                    "eyJFcnJDb2RlIjoiIiwiUCI6", "\x8f\x01\xff{\"P\":", ""};
constexpr Seconds kLongestDelay = 3;

void timeOut(const HttpResponse&, const HttpTransport::Completion& done) {
  done({.error = "lost on purpose"});
}

}  // namespace

FaultyNetwork::FaultyNetwork(std::unique_ptr<HttpTransport> real, std::optional<std::uint64_t> seed)
    : m_real(std::move(real)) {
  spoilAtRandom(seed);
}

void FaultyNetwork::spoilAtRandom(std::optional<std::uint64_t> seed) {
  m_random.reset();
  if (seed) m_random.emplace(*seed);
}

void FaultyNetwork::dropRequest() { m_faults.push_back({.reachesServer = false, .deliver = timeOut}); }

void FaultyNetwork::dropReply() { m_faults.push_back({.deliver = timeOut}); }

void FaultyNetwork::replaceReply(std::string body) {
  m_faults.push_back({.deliver = [body = std::move(body)](const HttpResponse&, const Completion& done) {
    done({.status = HttpResponse::kOk, .body = body});
  }});
}

void FaultyNetwork::delayReply(Seconds delay) {
  m_faults.push_back({.deliver = [this, delay](const HttpResponse& response, const Completion& done) {
    // The response and the completion are copied, since these references may be gone when the
    // delay ends.
    Director::getInstance().scheduler().scheduleOnce(*this, delay, [=] { done(response); });
  }});
}

// About one exchange in three goes wrong: lost on the way out or back, garbled, or late.
void FaultyNetwork::maybeSpoil() {
  // The bounds are running totals: rolls from 12 to 19 garble the reply, and 34 or more leaves the
  // exchange alone.
  const int roll = m_random->upTo(100);
  if (roll < 6) {
    dropRequest();
  } else if (roll < 12) {
    dropReply();
  } else if (roll < 20) {
    replaceReply(kGarbled[m_random->upTo(static_cast<int>(std::size(kGarbled))) - 1]);
  } else if (roll < 34) {
    delayReply(m_random->real(0, kLongestDelay));
  }
}

void FaultyNetwork::post(std::string url, Seconds timeout, Completion done) {
  posted.push_back(url);
  // Rolls only when no told fault waits, so the two kinds never share an exchange.
  if (m_faults.empty() && m_random) maybeSpoil();
  if (m_faults.empty()) return m_real->post(std::move(url), timeout, std::move(done));

  const Fault fault = m_faults.front();
  m_faults.pop_front();
  const auto spoil = [fault, done = std::move(done)](const HttpResponse& response) {
    fault.deliver(response, done);
  };
  if (fault.reachesServer) {
    m_real->post(std::move(url), timeout, spoil);
  } else {
    // With no real reply to wait for, the failure is delivered through afterFrame() and not from
    // inside post().
    Director::getInstance().afterFrame([spoil] { spoil({}); });
  }
}

}  // namespace dusk::pilot
