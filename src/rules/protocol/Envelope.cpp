/*
 * Builds, signs, packs and unpacks the two envelopes between client and server. A request is
 * signed once `u`, `c` and `t` are set, then goes through toWire() to JSON and base64. The
 * receiver rebuilds it with fromPayload(), which checks its form but not its signature; that takes
 * a separate call of isSignedWith(). Replies take the same path without a signature.
 */
#include "rules/protocol/Envelope.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "rules/protocol/Encoding.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

constexpr std::size_t kMaxStampDigits = 32;

std::string signatureOf(const RequestEnvelope& request, std::string_view key) {
  // The bars keep the fields apart: user 1 with command 23 and user 12 with command 3 would
  // otherwise both begin with "123".
  return md5_string(fmt::format("{}|{}|{}|{}", request.u, request.c, request.t, key));
}

wire::Value unpack(std::string_view base64) {
  const auto json = base64_decode(base64);
  if (!json) throw wire::Error("malformed base64");
  return wire::Value::parse(*json);
}

// `t` and `u` may each come as a number or as text.
std::string digitsOf(const wire::Value& value) {
  const auto* text = value.as<std::string>();
  // A value that is not text gives its JSON form, so a null `t` becomes "null" and fails the digit
  // check in fromPayload().
  return text ? *text : value.dump();
}

}  // namespace

std::string RequestEnvelope::stamp(std::int64_t unixTime, std::int64_t replyCount) {
  return fmt::format("{}{}", unixTime, replyCount);
}

void RequestEnvelope::sign(std::string_view key) { s = signatureOf(*this, key); }

bool RequestEnvelope::isSignedWith(std::string_view key) const {
  const std::string expected = signatureOf(*this, key);
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must be compared
  // first. Its time does not depend on where the texts differ.
  return s.size() == expected.size() && CRYPTO_memcmp(s.data(), expected.data(), s.size()) == 0;
}

wire::Value RequestEnvelope::toWire() const {
  // The JSON must carry the very digits that were signed.
  const auto stampNumber = wire::parseInteger(t);
  // A stamp goes out as a number only if the number prints back the same. "007" would come back as
  // "7" and break the signature, so it stays text, as does a stamp too large to parse.
  const bool stampFits = stampNumber && std::to_string(*stampNumber) == t;
  return wire::Value::Object{{"c", c},
                             {"p", p},
                             {"t", stampFits ? wire::Value(*stampNumber) : wire::Value(t)},
                             {"u", u == kNoUser ? wire::Value("-1") : wire::Value(u)},
                             {"m", m},
                             {"d", d},
                             {"Tk", Tk},
                             {"v", v},
                             {"s", s}};
}

std::string RequestEnvelope::toPayload() const { return base64_encode(toWire().dump()); }

RequestEnvelope RequestEnvelope::fromPayload(std::string_view payload) {
  const wire::Value json = unpack(payload);
  const wire::Reader root(json, wire::Mode::Strict);
  const auto field = [&](std::string_view name) { return wire::Reader(json[name], root, name); };

  // `p` is taken as raw JSON here, and only below is it checked to be a record.
  RequestEnvelope request{.p = json["p"], .t = digitsOf(json["t"])};
  field("c").read(request.c);
  field("p").expectRecord();
  field("m").read(request.m);
  field("d").read(request.d);
  field("Tk").read(request.Tk);
  field("v").read(request.v);
  field("s").read(request.s);
  if (request.t.empty() || request.t.size() > kMaxStampDigits ||
      request.t.find_first_not_of("0123456789") != std::string::npos) {
    field("t").reject("digits");
  }
  const auto user = wire::parseInteger(digitsOf(json["u"]));
  // The range is checked before the cast, since a larger id would be narrowed to that of a
  // different user. Reading `*user` afterwards relies on reject() not returning.
  if (!user || !std::in_range<int>(*user)) field("u").reject("a user id");
  request.u = static_cast<int>(*user);
  return request;
}

ReplyEnvelope ReplyEnvelope::success(wire::Value payload) { return {.P = std::move(payload)}; }

ReplyEnvelope ReplyEnvelope::failure(ErrorCode code, wire::Value payload) {
  // NoCode becomes "0", which is not empty, so ok() is false for it too.
  return {.ErrCode = std::to_string(static_cast<int>(code)), .P = std::move(payload)};
}

std::optional<ErrorCode> ReplyEnvelope::error() const {
  const auto code = wire::parseInteger(ErrCode);
  // A code outside int also gives nothing, so an empty result does not prove success; ok() does.
  if (!code || !std::in_range<int>(*code)) return std::nullopt;
  return static_cast<ErrorCode>(*code);
}

wire::Value ReplyEnvelope::toWire() const {
  wire::Value json = wire::Value::Object{{"ErrCode", ErrCode}};
  if (!P.isNull()) json.set("P", P);
  return json;
}

std::string ReplyEnvelope::toBody() const { return base64_encode(toWire().dump()); }

ReplyEnvelope ReplyEnvelope::fromBody(std::string_view body) {
  const wire::Value json = unpack(body);
  if (!json.as<wire::Value::Object>()) throw wire::Error("a reply is an object");
  // Starting from a failure keeps a reply without `ErrCode` from passing as success: `{}` ends
  // with "0", while an `ErrCode` of "" replaces it and means success.
  ReplyEnvelope reply = failure(ErrorCode::NoCode);
  reply.ErrCode = wire::decode<std::optional<std::string>>(json["ErrCode"]).value_or(reply.ErrCode);
  reply.P = json["P"];
  return reply;
}

}  // namespace dusk
