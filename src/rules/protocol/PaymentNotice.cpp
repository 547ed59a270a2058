/*
 * Signs, checks and packs the notice of a payment. The signature is an HMAC-SHA256 over four of
 * its fields, in hexadecimal. Unpacking does not check it, so the receiver must call
 * isSignedWith() before acting on a notice.
 */
#include "rules/protocol/PaymentNotice.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "rules/protocol/Encoding.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

std::string signatureOf(const PaymentNotice& notice, std::string_view key) {
  // Signer and checker both come through here, so a change to the fields or their order
  // invalidates signatures made before it.
  const std::string text = fmt::format("{}|{}|{}|{}", notice.OrderId, notice.Uid, notice.Rmb, notice.At);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  std::string hex;
  // SHA-256 gives 32 bytes, so the text has 64 lower-case digits; a signature in capitals does not
  // match.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

}  // namespace

void PaymentNotice::sign(std::string_view providerKey) { Sign = signatureOf(*this, providerKey); }

bool PaymentNotice::isSignedWith(std::string_view providerKey) const {
  // HMAC accepts an empty key, so without this line a missing key would still match notices signed
  // with an empty one.
  if (providerKey.empty()) return false;
  const std::string expected = signatureOf(*this, providerKey);
  return Sign.size() == expected.size() && CRYPTO_memcmp(Sign.data(), expected.data(), Sign.size()) == 0;
}

std::string PaymentNotice::toPayload() const { return base64_encode(wire::encode(*this).dump()); }

PaymentNotice PaymentNotice::fromPayload(std::string_view payload) {
  const auto json = base64_decode(payload);
  if (!json) throw wire::Error("malformed base64");
  return wire::decode<PaymentNotice>(wire::Value::parse(*json), wire::Mode::Strict);
}

}  // namespace dusk
