#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "rules/protocol/wire/Codec.h"

namespace dusk::server {

class Store;

// A stored record that does not decode. The command fails and the record stays as it is.
class DamagedRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The records that one command works on. A record is a struct with `static constexpr const char* kRecord` and
// WIRE_FIELDS; it is read on first use and written back by `save` if it has changed. A field added to it
// later starts from its default; one added to a struct inside it must be optional.
class Records {
 public:
  explicit Records(Store& store) : m_store(store) {}

  template <class T>
  T& get(int uid) {
    Open& open = m_open[{uid, T::kRecord}];
    if (!open.record) {
      const wire::Value stored = load(uid, T::kRecord, wire::encode(T{}));
      auto record = std::make_shared<T>();
      try {
        *record = wire::decode<T>(stored, wire::Mode::Strict);
      } catch (const wire::Error& error) {
        fail(uid, T::kRecord, error);
      }
      open = {record, [record] { return wire::encode(*record); }, wire::encode(*record)};
    }
    return *static_cast<T*>(open.record.get());
  }

  void save();

 private:
  struct Open {
    std::shared_ptr<void> record;
    std::function<wire::Value()> encode;
    wire::Value asRead;
  };

  wire::Value load(int uid, std::string_view kind, wire::Value defaults) const;
  [[noreturn]] static void fail(int uid, std::string_view kind, const wire::Error& error);

  Store& m_store;
  std::map<std::pair<int, std::string_view>, Open> m_open;
};

}  // namespace dusk::server
