#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/net/HttpTransport.h"

namespace dusk::test {

// Lies between the game and the real network, and spoils the next exchanges as told, one fault for each.
class FaultyNetwork final : public HttpTransport, public Tracked {
 public:
  explicit FaultyNetwork(std::unique_ptr<HttpTransport> real) : m_real(std::move(real)) {}

  // The server never hears of the request.
  void dropRequest();
  // The server acts on the request, but its answer is lost.
  void dropReply();
  // The server acts on the request, but this arrives in place of its answer.
  void replaceReply(std::string body);
  void delayReply(Seconds delay);

  void post(std::string url, Seconds timeout, Completion done) override;

  // Every address that the game posted to.
  std::vector<std::string> posted;

 private:
  struct Fault {
    bool reachesServer = true;
    std::function<void(const HttpResponse&, const Completion&)> deliver;
  };

  std::unique_ptr<HttpTransport> m_real;
  std::deque<Fault> m_faults;
};

}  // namespace dusk::test
