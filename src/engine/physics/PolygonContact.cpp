#include "engine/physics/PolygonContact.h"

#include <box2d/box2d.h>

#include <cstring>
#include <new>

namespace dusk {
namespace {

bool sameBits(const b2Transform& x, const b2Transform& y) { return std::memcmp(&x, &y, sizeof x) == 0; }

class PolygonContact final : public b2Contact {
 public:
  PolygonContact(b2Fixture* a, int32 childA, b2Fixture* b, int32 childB) : b2Contact(a, childA, b, childB) {}

  // A manifold depends on the two shapes, which never change, and on where their bodies stand. Box2D keeps
  // this contact's last one in place between calls, so the same place leaves it as it is. A sensor's update
  // empties it without a call, which the count of its points shows.
  void Evaluate(b2Manifold* manifold, const b2Transform& xfA, const b2Transform& xfB) override {
    const bool own = manifold == &m_manifold;
    if (own && m_known && manifold->pointCount == m_pointCount && sameBits(xfA, m_xfA) &&
        sameBits(xfB, m_xfB))
      return;
    b2CollidePolygons(manifold, static_cast<const b2PolygonShape*>(m_fixtureA->GetShape()), xfA,
                      static_cast<const b2PolygonShape*>(m_fixtureB->GetShape()), xfB);
    if (!own) return;
    m_known = true;
    m_xfA = xfA;
    m_xfB = xfB;
    m_pointCount = manifold->pointCount;
  }

  static b2Contact* create(b2Fixture* a, int32 childA, b2Fixture* b, int32 childB,
                           b2BlockAllocator* allocator) {
    return new (allocator->Allocate(sizeof(PolygonContact))) PolygonContact(a, childA, b, childB);
  }

  static void destroy(b2Contact* contact, b2BlockAllocator* allocator) {
    static_cast<PolygonContact*>(contact)->~PolygonContact();
    allocator->Free(contact, sizeof(PolygonContact));
  }

  // Box2D fills its table of contact types when it makes its first contact, unless it has been filled.
  static void enrol() {
    if (!s_initialized) {
      InitializeRegisters();
      s_initialized = true;
    }
    AddType(create, destroy, b2Shape::e_polygon, b2Shape::e_polygon);
  }

 private:
  bool m_known = false;
  int32 m_pointCount = 0;
  b2Transform m_xfA;
  b2Transform m_xfB;
};

}  // namespace

void usePolygonContacts() {
  static const bool enrolled = (PolygonContact::enrol(), true);
  (void)enrolled;
}

}  // namespace dusk
