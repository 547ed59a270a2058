#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dusk::wire {

// Thrown for a message that cannot be read.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON value. It stands between the typed records and the JSON library, so that headers stay light.
// Objects keep their members in the order they were set, and integers are exact to 64 bits.
class Value {
 public:
  using Array = std::vector<Value>;
  using Object = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(bool flag);
  Value(int number);
  Value(std::int64_t number);
  Value(double number);
  Value(const char* text);
  Value(std::string text);
  Value(Array items);
  Value(Object members);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Throws Error for text that is not JSON.
  static Value parse(std::string_view json);
  std::string dump() const;

  bool isNull() const { return m_data.index() == 0; }
  // The value as one of bool, int64_t, double, string, Array or Object; null if it is something else.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&m_data);
  }

  // The member of that name; a null value if there is none or this is no object.
  const Value& operator[](std::string_view name) const;
  // Adds or replaces a member. Anything but an object first becomes an empty one.
  void set(std::string_view name, Value value);

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_data;
};

// The whole text as a decimal integer, blanks around it allowed.
std::optional<std::int64_t> parseInteger(std::string_view text);
// The pieces of "1,2,3" that are integers; others are passed over.
std::vector<int> parseIntegerList(std::string_view text);

}  // namespace dusk::wire
