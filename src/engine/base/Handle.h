#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace dusk {

// The base of whatever a Handle can point at and whatever can own a timer or a listener.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { expire(); }

  // True from the moment the object's handles are null. Its memory may last a little longer.
  bool isGone() const { return !*m_alive; }

 protected:
  void expire() { *m_alive = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A reference that does not own and turns null when its object is gone. T may be incomplete wherever a
// handle is only held, tested or copied.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object) {
    if (object) m_alive = static_cast<const Tracked*>(object)->m_alive;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.get()) {}

  T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    if (T* object = get()) return object;
    throw std::logic_error("used a handle whose object is gone");
  }
  T& operator*() const { return *operator->(); }

  void reset() { *this = Handle(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* m_object = nullptr;
  std::shared_ptr<const bool> m_alive;
};

}  // namespace dusk
