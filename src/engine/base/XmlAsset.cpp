/*
 * Parses a baked XML text, checks its root element and reads number lists from attributes, with
 * each failure leaving through fail under the asset's name.
 */
#include "engine/base/XmlAsset.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/base/AssetError.h"

namespace dusk {

XmlAsset::XmlAsset(std::string_view name, std::string_view text, const char* rootElement) : m_name(name) {
  const pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size());
  if (!result) fail(result.description());
  if (std::string_view(root().name()) != rootElement) fail(fmt::format("expected <{}>", rootElement));
}

void XmlAsset::fail(std::string_view reason) const { throw AssetError(m_name, reason); }

void XmlAsset::readNumbers(pugi::xml_attribute attribute, std::span<float> values) const {
  constexpr float kLargest = 1e9;  // so that any of them can become an int
  const std::string_view text = attribute.value();
  const char* next = text.data();
  const char* const end = next + text.size();
  for (float& value : values) {
    while (next != end && *next == ' ') ++next;
    // Values not reached keep what the caller put there, which is 0 from numbers. A missing
    // attribute has empty text and ends here at once.
    if (next == end) return;
    const auto [rest, error] = std::from_chars(next, end, value);
    // Written as a negated comparison so that NaN, which from_chars accepts, fails too.
    if (error != std::errc() || !(std::abs(value) <= kLargest)) {
      fail(fmt::format("{}=\"{}\" should be numbers", attribute.name(), text));
    }
    next = rest;
  }
}

}  // namespace dusk
