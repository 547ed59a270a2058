#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "rules/protocol/wire/Fields.h"
#include "rules/protocol/wire/Reader.h"
#include "rules/protocol/wire/Value.h"

// Turns records (see Fields.h) into values and back.
namespace dusk::wire {
namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

}  // namespace detail

template <class T>
Value encode(const T& in) {
  if constexpr (detail::Scalar<T> || std::same_as<T, Value>) {
    return Value(in);
  } else if constexpr (requires { in.toWire(); }) {
    return in.toWire();
  } else if constexpr (detail::kIs<T, std::optional>) {
    return in ? encode(*in) : Value();
  } else if constexpr (detail::kIs<T, std::vector>) {
    Value::Array items;
    for (const auto& item : in) items.push_back(encode(item));
    return items;
  } else if constexpr (detail::kIs<T, std::map>) {
    Value object = Value::Object{};
    for (const auto& [key, item] : in) object.set(std::to_string(static_cast<int>(key)), encode(item));
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(in);
  } else {
    Value object = Value::Object{};
    in.wireFields([&]([[maybe_unused]] std::string_view names, const auto&... fields) {
      [[maybe_unused]] const auto put = [&](std::string_view name, Value value) {
        if (!value.isNull()) object.set(name, std::move(value));
      };
      (put(takeName(names), encode(fields)), ...);
    });
    return object;
  }
}

// Whether two records encode to equal values, found without encoding them: cheaper by far for a record that
// holds many goods. It may answer false for two that encode alike (an optional that holds a null), never true
// for two that do not.
template <class T>
bool same(const T& a, const T& b) {
  if constexpr (detail::Scalar<T> || std::same_as<T, Value>) {
    return a == b;
  } else if constexpr (requires { a.toWire(); }) {
    return a.toWire() == b.toWire();
  } else if constexpr (detail::kIs<T, std::optional>) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
  } else if constexpr (detail::kIs<T, std::vector>) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same<typename T::value_type>);
  } else if constexpr (detail::kIs<T, std::map>) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
             return static_cast<int>(x.first) == static_cast<int>(y.first) && same(x.second, y.second);
           });
  } else if constexpr (std::is_enum_v<T>) {
    return a == b;
  } else {
    // A record that extends another lists its fields in two calls: each is matched with its like.
    bool equal = true;
    int call = 0;
    a.wireFields([&](std::string_view, const auto&... ours) {
      int theirCall = 0;
      b.wireFields([&](std::string_view, const auto&... theirs) {
        using Ours = std::tuple<std::decay_t<decltype(ours)>...>;
        using Theirs = std::tuple<std::decay_t<decltype(theirs)>...>;
        if constexpr (std::same_as<Ours, Theirs>) {
          if (theirCall == call) equal = equal && (same(ours, theirs) && ...);
        }
        ++theirCall;
      });
      ++call;
    });
    return equal;
  }
}

template <class T>
bool read(const Reader& reader, T& out);

namespace detail {

template <class T>
void readField(const Reader& record, std::string_view name, T& field) {
  const Reader reader(record.value()[name], record, name);
  if (!reader.value().isNull()) {
    read(reader, field);
  } else if (record.strict() && !kIs<T, std::optional>) {
    reader.reject("a value");
  }
}

template <class T>
bool readCollection(const Reader& reader, T& out) {
  Value::Object entries;
  if (!reader.readEntries(entries, kIs<T, std::vector>)) return false;
  out.clear();
  for (const auto& [name, value] : entries) {
    const Reader entry(value, reader, name);
    if constexpr (kIs<T, std::vector>) {
      if (typename T::value_type item{}; read(entry, item)) out.push_back(std::move(item));
    } else if (const auto key = parseInteger(name); key && std::in_range<int>(*key)) {
      typename T::mapped_type item{};
      if (read(entry, item)) out[static_cast<typename T::key_type>(*key)] = std::move(item);
    } else {
      entry.reject("a number as its key");
    }
  }
  return true;
}

}  // namespace detail

// Reads into `out`, whose fields stay as they are where the value has none. False if it was rejected.
template <class T>
bool read(const Reader& reader, T& out) {
  if constexpr (detail::Scalar<T>) {
    return reader.read(out);
  } else if constexpr (std::same_as<T, Value>) {
    out = reader.value();
    return true;
  } else if constexpr (requires { out.fromWire(reader); }) {
    return out.fromWire(reader);
  } else if constexpr (detail::kIs<T, std::optional>) {
    typename T::value_type inner{};
    if (!read(reader, inner)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (detail::kIs<T, std::vector> || detail::kIs<T, std::map>) {
    return detail::readCollection(reader, out);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!reader.read(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else {
    if (!reader.expectRecord()) return false;
    out.wireFields([&]([[maybe_unused]] std::string_view names, auto&... fields) {
      (detail::readField(reader, takeName(names), fields), ...);
    });
    return true;
  }
}

// When lenient, a null value gives the default. An enum may come out with a number that it does not name.
template <class T>
T decode(const Value& value, Mode mode = Mode::Lenient) {
  T out{};
  if (mode == Mode::Strict || !value.isNull()) read(Reader(value, mode), out);
  return out;
}

// Copies into `record` the fields that `patch` would send, matched by name.
template <class T, class Patch>
void merge(T& record, const Patch& patch) {
  read(Reader(encode(patch), Mode::Lenient), record);
}

}  // namespace dusk::wire
