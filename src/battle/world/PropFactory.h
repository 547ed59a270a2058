#pragma once

#include <vector>

#include "battle/unit/UnitDataRecord.h"
#include "battle/world/Prop.h"

namespace dusk {

// What a dying monster leaves.
struct DropRecord {
  Vec2 pos{0, 0};
  DropList Props;
};

// Turns drops into pickups between two world steps, and knows the pickups that were dropped.
class PropFactory {
 public:
  static PropFactory& getInstance();

  // May be called during a contact.
  void preCreateProp(DropRecord drop);
  void updateProps();
  // A pickup that is not registered, for the caller to add to the map.
  static Owned<Prop> createStaticProp(const PropRecord& record);

  // A snapshot of those that still exist.
  std::vector<Prop*> getProp() const;
  void clear();

 private:
  void createProp(const DropRecord& drop);

  std::vector<Handle<Prop>> m_props;
  std::vector<DropRecord> m_delayCreateProps;
};

}  // namespace dusk
