/*
 * Pins the text that client and server exchange: a request is filled in, signed, packed into a
 * payload and read back, and a reply is packed as a success or a refusal and read from its body.
 * Reading and checking the signature are separate steps: fromPayload gets no key, so only
 * isSignedWith tells whether the sender knew it. Input without the expected structure ends in
 * wire::Error, which keeps it apart from a reply that carries an error code.
 */
#include "rules/protocol/Envelope.h"

#include <gtest/gtest.h>

#include "rules/protocol/Encoding.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Login.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

// The literals were worked out apart from this code, so that client and server cannot drift together.
TEST(Envelope, HasTheAgreedWireForm) {
  const std::string payload =
      "eyJjIjoxLCJwIjp7Ikd4SWQiOjMsIlBUSWQiOiLnjqnlrrY+"
      "PyIsIkNoYW5uZWwiOjEsIlRvY2tlbiI6IiJ9LCJ0IjoxNzk4Mjg2NDAwMTIsInUiOiItMSIsIm0iOjEsImQiOiIiLCJUayI6IiIsIn"
      "YiOiIxLzAiLCJzIjoiOGUxMGU4ZjcwYzQ2NTczOTg5ZTUzMTY1NWUzOWQzNDQifQ==";
  RequestEnvelope request{.c = GetLoginInfo::kCommand,
                          .p = wire::encode(GetLoginInfo{.GxId = 3, .PTId = "玩家>?"}),
                          .t = RequestEnvelope::stamp(1798286400, 12),
                          .v = "1/0"};
  request.sign("testkey1");
  EXPECT_EQ(request.s, "8e10e8f70c46573989e531655e39d344");
  EXPECT_EQ(request.toPayload(), payload);

  const auto received = RequestEnvelope::fromPayload(payload);
  EXPECT_TRUE(received.isSignedWith("testkey1"));
  EXPECT_FALSE(received.isSignedWith("testkey2"));
  EXPECT_EQ(received.p, request.p);

  EXPECT_EQ(ReplyEnvelope::success(wire::encode(GetUser::Reply{{.Coin = 5}})).toBody(),
            "eyJFcnJDb2RlIjoiIiwiUCI6eyJVc2VyIjp7IkNvaW4iOjV9fX0=");
  EXPECT_EQ(ReplyEnvelope::failure(ErrorCode::SessionInvalid).toBody(), "eyJFcnJDb2RlIjoiMTA0In0=");
}

TEST(Envelope, LongStampsKeepTheirSignature) {
  // Each stamp passes another limit of the number types: the first is above 2^53, where a double
  // loses odd integers, the second is above the signed 64-bit maximum, and the third has too many
  // digits for 64 bits at all. Held as text, t keeps the digits that were signed.
  for (const char* stamp : {"17982864001234567", "9998286400123456789", "179828640012345678901234"}) {
    RequestEnvelope request{.c = 56, .t = stamp, .u = 9};
    request.sign("key");
    const auto received = RequestEnvelope::fromPayload(request.toPayload());
    EXPECT_EQ(received.t, stamp);
    EXPECT_TRUE(received.isSignedWith("key"));
  }
}

TEST(Envelope, MalformedRequestsThrow) {
  for (const char* payload : {"", "e30", "e=0=", "****", "e30=", "W10="}) {
    EXPECT_THROW(RequestEnvelope::fromPayload(payload), wire::Error) << payload;
  }
  const std::pair<const char*, wire::Value> badFields[] = {{"c", "1"}, {"p", 1},    {"t", -1},
                                                           {"t", 1.5}, {"u", "me"}, {"Tk", {}}};
  // Each round replaces one field in a fresh envelope, so the name printed on failure points to
  // the one check that did not fire.
  for (const auto& [name, value] : badFields) {
    wire::Value json = RequestEnvelope{.t = "1"}.toWire();
    json.set(name, value);
    EXPECT_THROW(RequestEnvelope::fromPayload(base64_encode(json.dump())), wire::Error) << name;
  }
}

// A body that is no reply must not pass for a refusal: the server may have done the command.
TEST(Envelope, OnlyAReplyDecodesAndOneWithoutACodeIsErrorZero) {
  // Both cuts below leave a multiple of four characters, the unit of base64, so those bodies still
  // decode and must fail as incomplete JSON.
  const std::string whole = ReplyEnvelope::success(wire::Value::Object{{"Coin", 810}}).toBody();
  for (const std::string& body :
       {std::string(), std::string("<html><body>502 Bad Gateway</body></html>"), whole.substr(0, 16),
        whole.substr(0, whole.size() - 4), base64_encode("[1]"), base64_encode(R"("")")}) {
    EXPECT_THROW(ReplyEnvelope::fromBody(body), wire::Error) << body;
  }
  EXPECT_EQ(ReplyEnvelope::fromBody(base64_encode(R"({"P":{}})")).error(), ErrorCode::NoCode);
  EXPECT_EQ(ReplyEnvelope::fromBody(base64_encode(R"({"ErrCode":111})")).error(), ErrorCode::SilverShort);
  EXPECT_TRUE(ReplyEnvelope::fromBody(base64_encode(R"({"ErrCode":""})") + "\n").ok());
  EXPECT_EQ(ReplyEnvelope::fromBody(whole).P["Coin"], wire::Value(810));
}

}  // namespace
}  // namespace dusk
