/*
 * Keeps timed buffs in a list, and the present value of every kind in a shared table that bullets
 * can go on reading. addBuff fills both, and a node timer shortens the remaining times. All timed
 * buffs end through endWhere, which removes the stage, runs the end action and clears the value.
 */
#include "battle/skill/MonsterBuff.h"

#include "core/global/Timers.h"

namespace dusk {
namespace {

constexpr Seconds kTick = 0.1;
// Fifty tenths taken from five leave a rounding error, which is not worth another tick.
constexpr Seconds kRoundingError = 1e-9;

}  // namespace

MonsterBuff::MonsterBuff(MonsterBase& unit) : m_unit(unit) {
  setCascadeOpacity(true);
  StartNodeTimer(
      *this, [this] { tick(); }, kTick);
}

void MonsterBuff::addBuff(const BuffRecord& record) {
  const auto held =
      std::ranges::find(m_buffs, record.effectType, [](const Held& h) { return h.record.effectType; });
  if (held != m_buffs.end()) {
    // Only the numbers change: the end action stays that of the record that started the buff.
    held->record.effect = record.effect;
    held->record.time = record.time;
  } else {
    Node& stage = add();
    stage.setCascadeOpacity(true);
    if (record.sFunc) record.sFunc(m_unit, stage);
    m_buffs.push_back({record, &stage});
  }
  (*m_effects)[record.effectType] = record.effect;
}

void MonsterBuff::addBeBuff(const BuffRecord& record) {
  // Passive buffs stay out of m_buffs, so tick and endAllBuff do not reach them. An old value of 0
  // means the kind was not held and has to start.
  const bool isNew = std::exchange((*m_effects)[record.effectType], record.effect) == 0;
  if (isNew && record.sFunc) record.sFunc(m_unit, add());
}

void MonsterBuff::endBuffByType(Buff_Type kind) {
  endWhere([kind](const BuffRecord& record) { return record.effectType == kind; });
}

void MonsterBuff::endAllBuff() {
  endWhere([](const BuffRecord&) { return true; });
}

void MonsterBuff::tick() {
  if (m_buffs.empty()) return;
  for (Held& held : m_buffs) held.record.time -= kTick;
  endWhere([](const BuffRecord& record) { return record.time <= kRoundingError; });
}

// They leave the list first, since an end action may change it.
void MonsterBuff::endWhere(const std::function<bool(const BuffRecord&)>& isOver) {
  const auto over =
      std::ranges::stable_partition(m_buffs, [&](const Held& held) { return !isOver(held.record); });
  const std::vector<Held> ended(over.begin(), over.end());
  m_buffs.erase(over.begin(), over.end());
  for (const Held& held : ended) {
    if (held.stage) held.stage->removeFromParent();
    // Runs before the value is cleared, so an end action can still read it.
    if (held.record.eFunc) held.record.eFunc(m_unit);
    (*m_effects)[held.record.effectType] = 0;
  }
}

}  // namespace dusk
