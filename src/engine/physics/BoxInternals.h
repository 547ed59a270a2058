#pragma once

// Only this folder includes it.
//
// The members that Box2D keeps to itself and that the world needs, to keep its lists in order and to pair its
// fixtures by category.

#include <box2d/box2d.h>

#include <span>

namespace dusk::box2d {

// The head of a body's list of contacts.
b2ContactEdge*& contactListOf(b2Body& body);
// The links of the world's list of contacts.
b2Contact*& previousOf(b2Contact& contact);
b2Contact*& nextOf(b2Contact& contact);
// A fixture's places in the broad phase, one for each child of its shape; none while its body is switched
// off.
std::span<b2FixtureProxy> proxiesOf(b2Fixture& fixture);
// How many of them there are, as far as Box2D knows when it moves the fixture's boxes.
int32& proxyCountOf(b2Fixture& fixture);
// The broad phase's tree of boxes.
b2DynamicTree& treeOf(b2BroadPhase& broadPhase);
// The proxies that have moved since the broad phase last paired them, where each stays until it is paired;
// some may be b2BroadPhase::e_nullProxy.
std::span<int32> movedOf(b2BroadPhase& broadPhase);
// Forgets them, as pairing them does.
void clearMoved(b2BroadPhase& broadPhase);

// Does what b2ContactManager::AddPair does for a pair of fixtures that has no contact yet, without first
// walking a body's list of contacts to look for one, which is as long as the crowd around it.
void addContact(b2ContactManager& contacts, b2FixtureProxy& a, b2FixtureProxy& b);

}  // namespace dusk::box2d
