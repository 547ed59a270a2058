#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/protocol/Command.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::test {

// A command as a client sends it: stamped at `time` as its `sent`-th request, for `uid` with `token`, and
// signed with `key`.
RequestEnvelope signedRequest(int command, wire::Value parameters, std::int64_t time, std::int64_t sent,
                              int uid, const std::string& token, std::string_view key);
template <Command C>
RequestEnvelope signedRequest(const C& command, std::int64_t time, std::int64_t sent, int uid,
                              const std::string& token, std::string_view key) {
  return signedRequest(C::kCommand, wire::encode(command), time, sent, uid, token, key);
}

// What an HTTP server answered.
struct HttpAnswer {
  long status = 0;
  std::string body;
};

// One exchange over real HTTP, past any proxy, that gives up after ten seconds. A transfer that fails fails
// the test.
HttpAnswer httpExchange(const std::string& url, const char* method = "POST", const std::string& body = "");

}  // namespace dusk::test
