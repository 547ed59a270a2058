/*
 * Parses JSON text into a tree of Value, writes such a tree back as text, and gives access to its
 * members. Parsing lets the library build its own tree, which fromJson then copies. Writing goes
 * the other way without that tree where it can: dumpTo appends to one string and turns to toJson
 * and the library only for the cases it does not handle. The integer parsers at the end stand
 * apart from the tree and serve text that holds numbers.
 */
#include "rules/protocol/wire/Value.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

namespace dusk::wire {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real message; it keeps a hostile one from exhausting the stack.
constexpr int kMaxDepth = 32;

Value fromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Must come before the integer test, which is also true for unsigned numbers.
  // 18446744073709551615 does not fit 64 signed bits, so it becomes text instead of wrapping to
  // -1.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
    return json.dump();  // As text its digits stay exact.
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::Array items;
    for (const Json& item : json) items.push_back(fromJson(item));
    return items;
  }
  if (json.is_object()) {
    Value::Object members;
    for (const auto& member : json.items()) members.emplace_back(member.key(), fromJson(member.value()));
    return members;
  }
  // A JSON null ends here, as the null Value.
  return {};
}

Json toJson(const Value& value) {
  if (const auto* flag = value.as<bool>()) return *flag;
  if (const auto* integer = value.as<std::int64_t>()) return *integer;
  if (const auto* real = value.as<double>()) return *real;
  if (const auto* text = value.as<std::string>()) return *text;
  Json json;
  if (const auto* items = value.as<Value::Array>()) {
    json = Json::array();
    for (const Value& item : *items) json.push_back(toJson(item));
  } else if (const auto* members = value.as<Value::Object>()) {
    json = Json::object();
    // Assigning by name keeps one member per name: a:1, b:2, a:3 comes out as a:3, b:2, with the
    // last value in the first place.
    for (const auto& [name, member] : *members) json[name] = toJson(member);
  }
  return json;
}

// Compact, with non-ASCII characters left as they are. Bytes that are not valid UTF-8 are
// replaced; the library's default would throw on them.
std::string dumpWithLibrary(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Whether the library writes this text as it stands, between quotes: printable ASCII, nothing to escape.
bool isPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    // A plain char may be signed, which would make bytes from 0x80 up negative and upset the
    // comparisons.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
  });
}

// Few members are compared pair by pair, at most 120 comparisons for 16, which needs no
// allocation. More go through a hash set of views into the members' own names, where the first
// failed insert ends the search.
bool hasTwiceAName(const Value::Object& members) {
  constexpr std::size_t kFewMembers = 16;
  if (members.size() <= kFewMembers) {
    for (auto member = members.begin(); member != members.end(); ++member) {
      const auto sameName = [&](const auto& earlier) { return earlier.first == member->first; };
      if (std::any_of(members.begin(), member, sameName)) return true;
    }
    return false;
  }
  std::unordered_set<std::string_view> names;
  names.reserve(members.size());
  return !std::ranges::all_of(members, [&](const auto& member) { return names.insert(member.first).second; });
}

void dumpText(std::string_view text, std::string& out) {
  if (!isPlain(text)) {
    out += dumpWithLibrary(Json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

// Writes what the library would, without building its tree first: most of what a command stores is plain
// names and integers. The rest (reals, text that needs escaping, an object that names a member twice) the
// library writes itself.
void dumpTo(const Value& value, std::string& out) {
  if (value.isNull()) {
    out += "null";
  } else if (const auto* flag = value.as<bool>()) {
    out += *flag ? "true" : "false";
  } else if (const auto* integer = value.as<std::int64_t>()) {
    char digits[24];
    // The longest integer, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, *integer).ptr);
  } else if (const auto* text = value.as<std::string>()) {
    dumpText(*text, out);
  } else if (const auto* items = value.as<Value::Array>()) {
    out += '[';
    for (bool first = true; const Value& item : *items) {
      if (!std::exchange(first, false)) out += ',';
      dumpTo(item, out);
    }
    out += ']';
  } else if (const auto* members = value.as<Value::Object>(); members && !hasTwiceAName(*members)) {
    out += '{';
    for (bool first = true; const auto& [name, member] : *members) {
      if (!std::exchange(first, false)) out += ',';
      dumpText(name, out);
      out += ':';
      dumpTo(member, out);
    }
    out += '}';
  } else {
    // Only the value at hand goes to the library: an array with one real among its integers is
    // still written above, item by item.
    out += dumpWithLibrary(toJson(value));
  }
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
// Without this overload an int would be ambiguous between bool, int64_t and double.
Value::Value(int number) : m_data(std::int64_t{number}) {}
Value::Value(std::int64_t number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
// Without this overload a string literal would turn into a bool, since pointer to bool is
// preferred over a conversion to std::string. The pointer must not be null.
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(Array items) : m_data(std::move(items)) {}
Value::Value(Object members) : m_data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::parse(std::string_view json) {
  // Runs while the library parses, so the depth is bounded before fromJson recurses over the
  // result. Error is no Json::exception and passes the catch below with its own message.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Error("JSON nested too deeply");
    return true;
  };
  try {
    return fromJson(Json::parse(json, limitDepth));
  } catch (const Json::exception& error) {
    // The library's own text quotes the input, which may hold a token.
    throw Error("malformed JSON (error " + std::to_string(error.id) + ")");
  }
}

std::string Value::dump() const {
  std::string out;
  dumpTo(*this, out);
  return out;
}

// Searches from the front, so the first member of that name is found. The reference points into
// this value, or to a null shared by all calls, and does not outlast a change to the object.
const Value& Value::operator[](std::string_view name) const {
  static const Value kNull;
  if (const auto* members = as<Object>()) {
    for (const auto& [key, member] : *members) {
      if (key == name) return member;
    }
  }
  return kNull;
}

void Value::set(std::string_view name, Value value) {
  if (!as<Object>()) m_data = Object{};
  auto& members = std::get<Object>(m_data);
  const auto found = std::ranges::find(members, name, &Object::value_type::first);
  // A replaced member keeps its place in the order; a new one goes last, which may move the others
  // in memory.
  if (found != members.end()) {
    found->second = std::move(value);
  } else {
    members.emplace_back(name, std::move(value));
  }
}

// Kinds must match as well as contents: the integer 1 differs from the real 1.0. Objects compare
// in order, so the same members set in another order are unequal.
bool Value::operator==(const Value& other) const { return m_data == other.m_data; }

std::optional<std::int64_t> parseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses an empty text, a number beyond 64 bits and anything left over, as in "12a". A leading
  // minus is read, a leading plus is not.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::vector<int> parseIntegerList(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(','));
    const auto number = parseInteger(piece);
    if (number && std::in_range<int>(*number)) numbers.push_back(static_cast<int>(*number));
    // Drops the piece and its comma; the last piece has no comma, hence the limit. "4,,x,5" gives
    // 4 and 5.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return numbers;
}

}  // namespace dusk::wire
