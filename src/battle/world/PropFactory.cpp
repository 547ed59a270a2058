/*
 * Queues drops, turns them into pickups on the map and keeps handles to those. A drop waits in the
 * queue until updateProps gives it a short timer on the game map, which then calls createProp.
 */
#include "battle/world/PropFactory.h"

#include "battle/unit/Dice.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/global/Timers.h"
#include "engine/base/Context.h"

namespace dusk {
namespace {

constexpr Seconds kDropDelay = 0.01;
constexpr float kTossImpulse = 60;

}  // namespace

PropFactory& PropFactory::getInstance() { return gameContext().get<PropFactory>(); }

void PropFactory::preCreateProp(DropRecord drop) {
  const GameTools& tools = GameTools::getInstance();
  if (tools.gameType() != GameType::BaseDefence) tools.updateTaskBar();
  m_delayCreateProps.push_back(std::move(drop));
}

void PropFactory::updateProps() {
  std::erase_if(m_props, [](const Handle<Prop>& prop) { return !prop; });
  // The queue is emptied before the walk, so a drop that arrives later waits for the next update.
  for (const DropRecord& drop : std::exchange(m_delayCreateProps, {}))
    performWithDelay(
        GameTools::getInstance().getGameMap(), [drop] { getInstance().createProp(drop); }, kDropDelay);
}

// The first item goes straight up, and the others scatter.
void PropFactory::createProp(const DropRecord& drop) {
  for (const DropItem& item : drop.Props) {
    if (item.ItemId == ItemId{}) continue;
    Prop& prop = GameTools::getInstance().map().addChildByHeroZOrder(
        make<Prop>(PropRecord{item.ItemId, item.Num, drop.pos}));
    // With rolls of 1 to 140 the sideways push is -69 to 70. If the first item is blank, none goes
    // straight up.
    prop.body.applyImpulse({&item == &drop.Props.front() ? 0 : roll(140) - 70, kTossImpulse});
    m_props.emplace_back(&prop);
  }
}

// The caller owns this one, and getProp does not list it.
Owned<Prop> PropFactory::createStaticProp(const PropRecord& record) { return make<Prop>(record); }

std::vector<Prop*> PropFactory::getProp() const {
  std::vector<Prop*> props;
  for (const Handle<Prop>& prop : m_props)
    if (prop) props.push_back(prop.get());
  return props;
}

void PropFactory::clear() { *this = {}; }

}  // namespace dusk
