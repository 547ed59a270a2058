#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "rules/protocol/wire/Codec.h"
#include "server/storage/RecordCache.h"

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

  // A player's record of a kind.
  template <class T>
  T& get(int uid) {
    return open<T>({Scope::Player, uid, T::kRecord});
  }
  // A record that a whole world shares, such as its armies.
  template <class T>
  T& ofWorld(int world) {
    return open<T>({Scope::World, world, T::kRecord});
  }

  void save();

 private:
  enum class Scope { Player, World };
  using Key = std::tuple<Scope, int, std::string_view>;
  struct Open {
    std::shared_ptr<void> record;
    std::shared_ptr<const void> asRead;  // what the record was when it was opened or last saved
    std::function<bool()> changed;       // whether it would now be stored otherwise
    std::function<wire::Value()> encode;
    std::function<std::shared_ptr<const void>()> snapshot;
  };

  template <class T>
  T& open(const Key& key) {
    Open& open = m_open[key];
    if (open.record) return *static_cast<T*>(open.record.get());

    auto record = std::make_shared<T>();
    const std::optional<std::string> json = text(key);
    if (const RecordCache::Entry* known = json ? cache().find(cacheKey(key), *json) : nullptr) {
      *record = *static_cast<const T*>(known->record.get());
      open.asRead = known->record;
    } else {
      const wire::Value stored = parse(key, json, wire::encode(T{}));
      try {
        *record = wire::decode<T>(stored, wire::Mode::Strict);
      } catch (const wire::Error& error) {
        fail(key, error);
      }
      open.asRead = std::make_shared<const T>(*record);
      if (json) cache().keep(cacheKey(key), {*json, open.asRead});
    }
    open.record = record;
    open.changed = [record, &asRead = open.asRead] {
      return !wire::same(*record, *static_cast<const T*>(asRead.get()));
    };
    open.encode = [record] { return wire::encode(*record); };
    open.snapshot = [record] { return std::make_shared<const T>(*record); };
    return *record;
  }

  std::optional<std::string> text(const Key& key) const;
  wire::Value parse(const Key& key, const std::optional<std::string>& json, wire::Value defaults) const;
  RecordCache& cache() const;
  static RecordCache::Key cacheKey(const Key& key);
  [[noreturn]] static void fail(const Key& key, const wire::Error& error);

  Store& m_store;
  std::map<Key, Open> m_open;
};

}  // namespace dusk::server
