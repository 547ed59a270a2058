#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Random.h"
#include "engine/net/HttpTransport.h"

namespace dusk::pilot {

// Lies between the game and the real network, and spoils the next exchanges as told, one fault for each.
// Given a seed, it also spoils exchanges of its own accord, as a bad mobile network would.
class FaultyNetwork final : public HttpTransport, public Tracked {
 public:
  explicit FaultyNetwork(std::unique_ptr<HttpTransport> real, std::optional<std::uint64_t> seed = {});

  // The server never hears of the request.
  void dropRequest();
  // The server acts on the request, but its answer is lost.
  void dropReply();
  // The server acts on the request, but this arrives in place of its answer.
  void replaceReply(std::string body);
  void delayReply(Seconds delay);
  // From now on, spoils exchanges of its own accord by that seed; without one, only as told.
  void spoilAtRandom(std::optional<std::uint64_t> seed);

  void post(std::string url, Seconds timeout, Completion done) override;

  // Every address that the game posted to.
  std::vector<std::string> posted;

 private:
  struct Fault {
    bool reachesServer = true;
    std::function<void(const HttpResponse&, const Completion&)> deliver;
  };

  // Queues a fault for the coming exchange now and then, by the seed.
  void maybeSpoil();

  std::unique_ptr<HttpTransport> m_real;
  std::deque<Fault> m_faults;
  std::optional<Random> m_random;
};

}  // namespace dusk::pilot
