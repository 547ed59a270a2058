/*
 * Queues faults and applies them to later posts in the order they were asked for, one each. With
 * the queue empty, posts pass straight through to the real transport.
 */
#include "support/FaultyNetwork.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk::test {
namespace {

void timeOut(const HttpResponse&, const HttpTransport::Completion& done) {
  done({.error = "lost on purpose"});
}

}  // namespace

void FaultyNetwork::dropRequest() { m_faults.push_back({.reachesServer = false, .deliver = timeOut}); }

void FaultyNetwork::dropReply() { m_faults.push_back({.deliver = timeOut}); }

void FaultyNetwork::replaceReply(std::string body) {
  m_faults.push_back({.deliver = [body = std::move(body)](const HttpResponse&, const Completion& done) {
    done({.status = HttpResponse::kOk, .body = body});
  }});
}

void FaultyNetwork::delayReply(Seconds delay) {
  m_faults.push_back({.deliver = [this, delay](const HttpResponse& response, const Completion& done) {
    // Captures by value, since the response is only a reference here and may be gone when the
    // delay ends.
    Director::getInstance().scheduler().scheduleOnce(*this, delay, [=] { done(response); });
  }});
}

void FaultyNetwork::post(std::string url, Seconds timeout, Completion done) {
  // Noted before any fault applies, so dropped requests are listed too.
  posted.push_back(url);
  if (m_faults.empty()) return m_real->post(std::move(url), timeout, std::move(done));

  const Fault fault = m_faults.front();
  m_faults.pop_front();
  const auto spoil = [fault, done = std::move(done)](const HttpResponse& response) {
    fault.deliver(response, done);
  };
  if (fault.reachesServer) {
    m_real->post(std::move(url), timeout, spoil);
  } else {
    // Completing after the frame lets `post` return first, as it would with a real network.
    Director::getInstance().afterFrame([spoil] { spoil({}); });
  }
}

}  // namespace dusk::test
