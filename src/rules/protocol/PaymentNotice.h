#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/protocol/wire/Fields.h"

namespace dusk {

// What the payment provider tells the server once a player has paid an order. It goes to a path of its own,
// "/pay/" followed by base64 of its JSON, and is signed with a key that only the provider and the server
// hold, so that a game client, which knows the signing key of its commands, cannot credit an order itself.
struct PaymentNotice {
  std::string OrderId;
  int Uid = 0;          // the account that paid
  int Rmb = 0;          // the price that was paid
  std::int64_t At = 0;  // Unix time of the payment
  std::string Sign;     // HMAC-SHA256 of the other fields, in hexadecimal

  WIRE_FIELDS(OrderId, Uid, Rmb, At, Sign)

  void sign(std::string_view providerKey);
  // False for an empty key: a server without one credits nothing.
  bool isSignedWith(std::string_view providerKey) const;

  std::string toPayload() const;
  // Throws wire::Error for anything but a well-formed notice.
  static PaymentNotice fromPayload(std::string_view payload);
};

// The path of the provider's notices beside the commands' "/api/".
inline constexpr std::string_view kPaymentPath = "/pay/";

}  // namespace dusk
