#pragma once

#include <memory>

#include "battle/skill/BuffRecord.h"
#include "engine/scene/Node.h"

namespace dusk {

// The buffs that a unit holds, at most one of each kind. It is drawn over the unit's skeleton, and so is what
// the buffs show.
class MonsterBuff : public Node {
 public:
  explicit MonsterBuff(MonsterBase& unit);

  // A kind that is already held takes the new value and time, and does not start again.
  void addBuff(const BuffRecord& record);
  // A passive buff never ends.
  void addBeBuff(const BuffRecord& record);
  void endBuffByType(Buff_Type kind);
  void endAllBuff();

  double getBuffEffectByType(Buff_Type kind) const { return (*m_effects)[kind]; }
  int buffNum() const { return static_cast<int>(m_buffs.size()); }
  // For bullets, which may outlive the unit.
  std::shared_ptr<const BuffValues> effects() const { return m_effects; }

 private:
  struct Held {
    BuffRecord record;
    Handle<Node> stage;
  };

  void tick();
  void endWhere(const std::function<bool(const BuffRecord&)>& isOver);

  MonsterBase& m_unit;
  std::shared_ptr<BuffValues> m_effects = std::make_shared<BuffValues>();
  std::vector<Held> m_buffs;
};

}  // namespace dusk
