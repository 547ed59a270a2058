/*
 * Each call on this weak reference goes to the live Box2D fixture where there is one, else to the
 * parked definition, so reads and changes work in either state. Once the state no longer exists,
 * figures read as 0 and changes do nothing.
 */
#include "engine/physics/Fixture.h"

#include "engine/physics/PhysicsState.h"

namespace dusk {

b2Fixture* Fixture::native() const { return m_state ? m_state->fixture : nullptr; }

Fixture::operator bool() const { return m_state && m_state->exists(); }

int Fixture::categoryBits() const { return *this ? m_state->filter().categoryBits : 0; }

int Fixture::maskBits() const { return *this ? m_state->filter().maskBits : 0; }

std::uint64_t Fixture::serial() const { return *this ? m_state->serial : 0; }

float Fixture::friction() const {
  if (native()) return native()->GetFriction();
  return *this ? m_state->parked->def.friction : 0;
}

bool Fixture::isSensor() const {
  if (native()) return native()->IsSensor();
  return *this && m_state->parked->def.isSensor;
}

void Fixture::setFilter(int categoryBits, int maskBits) {
  b2Filter filter;
  // The cast keeps the low 16 bits, so a mask of -1 becomes 65535, which is every category.
  filter.categoryBits = static_cast<uint16>(categoryBits);
  filter.maskBits = static_cast<uint16>(maskBits);
  if (native()) {
    native()->SetFilterData(filter);
  } else if (*this) {
    m_state->parked->def.filter = filter;
  }
}

void Fixture::setMaskBits(int maskBits) { setFilter(categoryBits(), maskBits); }

void Fixture::setSensor(bool sensor) {
  if (native()) {
    native()->SetSensor(sensor);
  } else if (*this) {
    m_state->parked->def.isSensor = sensor;
  }
}

Node* Fixture::userData() const { return m_state ? m_state->userData.get() : nullptr; }

void Fixture::setUserData(Node* node) {
  if (*this) m_state->userData = Handle<Node>(node);
}

void Fixture::destroy() {
  if (!*this) return;
  if (!native()) {
    std::erase(m_state->body->fixtures, m_state);
    m_state->body = nullptr;
    m_state->parked.reset();
    m_state->userData = {};
    return;
  }
  // Both pointers are let go before the world destroys the fixture, which during a step waits
  // until its end, so native() is null at once.
  b2Fixture* fixture = std::exchange(m_state->fixture, nullptr);
  Body::State* body = std::exchange(m_state->body, nullptr);
  body->world->unindexStatic(*m_state);
  // The index keeps bare pointers to the fixture and to its place.
  body->world->pairs.forget(m_state->pairing);
  fixture->GetUserData().pointer = 0;
  m_state->userData = {};
  std::erase(body->fixtures, m_state);
  body->world->destroy(fixture);
}

}  // namespace dusk
