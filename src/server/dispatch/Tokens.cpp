/*
 * Makes random tokens and two kinds of hash, each written as two lower-case hexadecimal digits a
 * byte: 32 characters for a token, 64 for either hash.
 */
#include "server/dispatch/Tokens.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace dusk::server {

std::string newToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the random source failed");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string slowHash(std::string_view secret, std::string_view salt) {
  // About 16 MiB and a few tens of milliseconds for each attempt.
  constexpr std::uint64_t kCost = 1 << 14;
  // A hash depends on cost, block size and parallelism alike, so changing one of them makes hashes
  // already stored stop matching.
  constexpr std::uint64_t kBlockSize = 8;
  constexpr std::uint64_t kParallel = 1;
  // A ceiling, not an amount to fill: scrypt needs about 128 * 16384 * 8 bytes, or 16 MiB, and
  // fails if that passes the limit.
  constexpr std::uint64_t kMemory = 64 << 20;
  std::array<unsigned char, 32> bytes{};
  if (EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                     salt.size(), kCost, kBlockSize, kParallel, kMemory, bytes.data(), bytes.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data());
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace dusk::server
