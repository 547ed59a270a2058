#pragma once

#include <functional>
#include <string>

#include "engine/base/Clock.h"

namespace dusk {

struct HttpResponse {
  static constexpr int kOk = 200;
  static constexpr int kTooManyRequests = 429;  // turned away before the server acted

  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why none came; it never quotes the address
};

// Carries HTTP requests. The completion runs later, on the main thread.
class HttpTransport {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpTransport() = default;

  // A POST without a body. The address is sent exactly as it is given.
  virtual void post(std::string url, Seconds timeout, Completion done) = 0;
};

}  // namespace dusk
