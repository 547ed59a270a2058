#pragma once

#include <memory>
#include <vector>

namespace dusk {

// Holds one object of each type that is asked for, and destroys them in the reverse order of their making.
class Context {
 public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { clear(); }

  // The object of that type, made on first use.
  template <class T>
  T& get() {
    if (T* object = find<T>()) return *object;
    return emplace<T>();
  }

  template <class T>
  T* find() const {
    return static_cast<T*>(lookUp(&kKey<T>));
  }

  // Makes the object with arguments, in place of any earlier one.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    drop<T>();
    Object object(new T(std::forward<Args>(args)...), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(m_entries.emplace_back(&kKey<T>, std::move(object)).object.get());
  }

  template <class T>
  void drop() {
    erase(&kKey<T>);
  }

  void clear();

 private:
  using Object = std::unique_ptr<void, void (*)(void*)>;
  struct Entry {
    const void* key;
    Object object;
  };

  // Only its address matters: one for each type.
  template <class T>
  static constexpr char kKey = 0;

  void* lookUp(const void* key) const;
  void erase(const void* key);

  std::vector<Entry> m_entries;
};

// State that lasts as long as the director: caches, tables, settings.
Context& processContext();

// State that a restart of the game rebuilds.
Context& gameContext();

}  // namespace dusk
