#pragma once

#include "engine/net/HttpTransport.h"

namespace dusk {

// Speaks HTTP and HTTPS on the director's background threads. A cancelled transfer ends at once, so quitting
// never waits for a slow server.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();

  void post(std::string url, Seconds timeout, Completion done) override;
  // The same with a body, which may hold any bytes.
  void post(std::string url, std::string body, Seconds timeout, Completion done);
};

}  // namespace dusk
