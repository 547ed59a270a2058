#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/protocol/wire/Value.h"

namespace dusk::wire {

enum class Mode {
  // For replies: a number may come as text, an absent field keeps its default, a bad one is logged and
  // skipped.
  Lenient,
  // For the parameters that the server receives: a wrong type or an absent field that is not optional throws.
  Strict,
};

// A value being decoded, with the way to it for error messages. Each `read` stores the value and answers
// true, or rejects it.
class Reader {
 public:
  Reader(const Value& value, Mode mode) : m_value(value), m_mode(mode) {}
  Reader(const Value& value, const Reader& parent, std::string_view name)
      : m_value(value), m_mode(parent.m_mode), m_parent(&parent), m_name(name) {}

  const Value& value() const { return m_value; }
  bool strict() const { return m_mode == Mode::Strict; }

  bool read(bool& out) const;
  bool read(int& out) const;
  bool read(std::int64_t& out) const;
  bool read(double& out) const;
  bool read(std::string& out) const;

  // The entries of an array or an object, an array's keyed "1", "2" and so on. An empty one of either kind
  // serves as the other; a filled one only when lenient.
  bool readEntries(Value::Object& out, bool wantArray) const;
  // Whether the value can be read as a record; rejects it if not.
  bool expectRecord() const;

  // Throws Error when strict; otherwise logs and answers false.
  bool reject(std::string_view expected) const;

 private:
  std::string path() const;

  const Value& m_value;
  Mode m_mode;
  const Reader* m_parent = nullptr;
  std::string_view m_name = "message";
};

// Removes the first name from "A, B, C" and returns it.
std::string_view takeName(std::string_view& names);

}  // namespace dusk::wire
