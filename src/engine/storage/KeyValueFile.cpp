/*
 * Loads a JSON object into a map of strings and writes the whole map back on flush(). Values are
 * held as text whatever their JSON type, and integers are converted when they are set or read.
 */
#include "engine/storage/KeyValueFile.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace dusk {

KeyValueFile::KeyValueFile(std::filesystem::path path, FileAccess access)
    : m_path(std::move(path)), m_access(access) {
  // With exceptions turned off, text that does not parse gives a discarded value, which is not an
  // object, so the map stays empty.
  const auto stored = nlohmann::json::parse(readWholeFile(m_path).value_or(""), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // A stored number 5 becomes the text "5", which getInteger() reads as 5; the next flush()
    // writes it as a string.
    m_values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

bool KeyValueFile::contains(std::string_view key) const { return m_values.contains(key); }

std::string KeyValueFile::getString(std::string_view key) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? "" : found->second;
}

int KeyValueFile::getInteger(std::string_view key) const {
  const std::string text = getString(key);
  int value = 0;
  // Without leading digits, or with a number too large for int, the value stays 0. "12ab" gives
  // 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void KeyValueFile::setString(std::string_view key, std::string value) {
  m_values[std::string(key)] = std::move(value);
}

void KeyValueFile::setInteger(std::string_view key, int value) { setString(key, std::to_string(value)); }

void KeyValueFile::remove(std::string_view key) { m_values.erase(std::string(key)); }

void KeyValueFile::flush() const {
  // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
  // would throw.
  const std::string text =
      nlohmann::json(m_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  writeFileAtomically(m_path, text, m_access);
}

}  // namespace dusk
