/*
 * Wraps OpenSSL's MD5 and base64 for the protocol's texts. Decoding checks the form of the text
 * itself before OpenSSL sees it, and corrects the length afterwards.
 */
#include "rules/protocol/Encoding.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace dusk {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string md5_string(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("OpenSSL offers no MD5");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string base64_encode(std::string_view bytes) {
  // Every 3 bytes begun take 4 digits, and EVP_EncodeBlock adds a NUL, hence the 1. For 4 bytes
  // that makes 9, which the resize cuts to the 8 digits written.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  // For text of white space alone the search gives npos, and adding 1 wraps to 0, so the text
  // becomes empty and decodes to nothing rather than being refused.
  text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
  if (text.empty()) return "";

  // OpenSSL takes "=" anywhere and counts the padding as bytes.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const std::size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Digits) != digits.npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // "TQ==" fills 3 bytes, of which the 2 for padding are dropped, leaving "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace dusk
