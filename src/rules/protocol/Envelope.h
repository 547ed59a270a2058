#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/protocol/ErrorCode.h"
#include "rules/protocol/wire/Value.h"

namespace dusk {

// What the client sends for every command. It travels as base64 of its JSON, appended to the server's
// address.
struct RequestEnvelope {
  static constexpr int kNoUser = -1;

  int c = 0;                              // command number
  wire::Value p = wire::Value::Object{};  // parameters
  std::string t;                          // stamp; kept as digits because it can pass 2^53
  int u = kNoUser;                        // user id
  int m = 1;                              // server id
  std::string d;                          // always empty
  std::string Tk;                         // login token
  std::string v;                          // version
  std::string s;                          // signature

  // The time's digits followed by those of the number of replies received so far.
  static std::string stamp(std::int64_t unixTime, std::int64_t replyCount);

  void sign(std::string_view key);
  // The signature covers `u`, `c` and `t` only.
  bool isSignedWith(std::string_view key) const;

  wire::Value toWire() const;
  std::string toPayload() const;
  // Throws wire::Error for anything but a well-formed envelope.
  static RequestEnvelope fromPayload(std::string_view payload);
};

// What the server answers. It travels as base64 of its JSON, in the response body.
struct ReplyEnvelope {
  std::string ErrCode;  // empty on success, else the code in decimal
  wire::Value P;        // the command's reply; null when there is none

  static ReplyEnvelope success(wire::Value payload);
  // A refusal may say more in its payload, such as the state that made it refuse.
  static ReplyEnvelope failure(ErrorCode code, wire::Value payload = {});

  bool ok() const { return ErrCode.empty(); }
  // Nothing on success, or when `ErrCode` is not a number.
  std::optional<ErrorCode> error() const;

  wire::Value toWire() const;
  std::string toBody() const;
  // Throws wire::Error for a body that is no reply at all: empty, cut short, or another page. A reply
  // without `ErrCode` counts as error 0.
  static ReplyEnvelope fromBody(std::string_view body);
};

}  // namespace dusk
