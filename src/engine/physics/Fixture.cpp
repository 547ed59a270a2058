#include "engine/physics/Fixture.h"

#include "engine/physics/PhysicsState.h"

namespace dusk {

b2Fixture* Fixture::native() const { return m_state ? m_state->fixture : nullptr; }

Fixture::operator bool() const { return native() != nullptr; }

int Fixture::categoryBits() const { return native() ? native()->GetFilterData().categoryBits : 0; }

int Fixture::maskBits() const { return native() ? native()->GetFilterData().maskBits : 0; }

float Fixture::friction() const { return native() ? native()->GetFriction() : 0; }

bool Fixture::isSensor() const { return native() && native()->IsSensor(); }

void Fixture::setFilter(int categoryBits, int maskBits) {
  if (!native()) return;
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(categoryBits);
  filter.maskBits = static_cast<uint16>(maskBits);
  native()->SetFilterData(filter);
}

void Fixture::setMaskBits(int maskBits) { setFilter(categoryBits(), maskBits); }

void Fixture::setSensor(bool sensor) {
  if (native()) native()->SetSensor(sensor);
}

Node* Fixture::userData() const { return m_state ? m_state->userData.get() : nullptr; }

void Fixture::setUserData(Node* node) {
  if (native()) m_state->userData = Handle<Node>(node);
}

void Fixture::destroy() {
  if (!native()) return;
  b2Fixture* fixture = std::exchange(m_state->fixture, nullptr);
  Body::State* body = std::exchange(m_state->body, nullptr);
  body->world->unindexStatic(*m_state);
  fixture->GetUserData().pointer = 0;
  m_state->userData = {};
  std::erase(body->fixtures, m_state);
  body->world->destroy(fixture);
}

}  // namespace dusk
