#pragma once

#include <cstddef>
#include <vector>

namespace dusk {

// A base that keeps every living object of class T in one list, so that they can be counted or found without
// walking the scene. The list is in no particular order. Objects are made and freed on the main thread.
template <class T>
class Enrolled {
 public:
  Enrolled(const Enrolled&) = delete;
  Enrolled& operator=(const Enrolled&) = delete;

  // Calls `visit(const T&)` for each living object.
  template <class Visit>
  static void forEach(Visit&& visit) {
    for (const Enrolled* each : livingOnes()) visit(static_cast<const T&>(*each));
  }

 protected:
  Enrolled() : m_place(livingOnes().size()) { livingOnes().push_back(this); }
  ~Enrolled() {
    std::vector<Enrolled*>& all = livingOnes();
    Enrolled* last = all.back();
    last->m_place = m_place;
    all[m_place] = last;
    all.pop_back();
  }

 private:
  // Never freed, so that an object that outlives the statics can still leave it.
  static std::vector<Enrolled*>& livingOnes() {
    static auto* all = new std::vector<Enrolled*>;
    return *all;
  }

  std::size_t m_place;
};

}  // namespace dusk
