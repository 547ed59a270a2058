// Mounting and dismounting: the vehicle and its rider take turns under one id.

#include "battle/ai/MonsterAI.h"
#include "battle/hero/Card.h"
#include "battle/hero/Plane.h"
#include "battle/skill/EffectFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"

namespace dusk {
namespace {

constexpr float kDropOverSlope = 200;

Owned<Vehicle> makeVehicle(const UnitDataRef& record) {
  if (CardConfig(record->cardData->pathId)->flies) return makeUnit<Plane>(record);
  return makeUnit<Card>(record);
}

// Gives `to` the place of `from`: on the map, under the player's fingers and in the monsters' sights.
void handOver(Hero& from, Hero& to) {
  MonsterFactory& units = MonsterFactory::getInstance();
  to.setPositionWithBody(from.position());
  units.replaceHero(from.mId, to);
  GameTools::getInstance().setHero(to);
  for (MonsterBase* monster : units.getMonsters()) {
    if (monster->ai->targetMonster() == &from) monster->ai->setTargetMonster(&to);
  }
  // The release of a held stick will go to `to`, so `from` must not keep it held.
  to.setAttacking(from.attacking);
  from.setAttacking(false);
  from.setMoving(false);
}

// Over the middle of the numbered floor whose origin is nearest; `place` itself if there is none.
Vec2 landingPoint(Vec2 place) {
  const auto distanceTo = [&](const FloorObject& floor) { return glm::distance(place, {floor.x, floor.y}); };
  const FloorObject* nearest = nullptr;
  for (const auto& [id, floor] : GameTools::getInstance().map().floorObjs()) {
    if (id > 0 && (!nearest || distanceTo(floor) < distanceTo(*nearest))) nearest = &floor;
  }
  if (!nearest) return place;
  return {nearest->x + nearest->width / 2, nearest->y + (nearest->isRect ? nearest->height : kDropOverSlope)};
}

}  // namespace

void Hero::upZaiju() {
  if (isCard || !data->cardData || !CardConfig(data->cardData->pathId)) return;
  EffectFactory::createZaijuBomb(*this);
  MonsterFactory::getInstance().tempHero[mId] = this;

  Vehicle& vehicle = GameTools::getInstance().map().addChildByHeroZOrder(makeVehicle(data));
  vehicle.mId = mId;
  handOver(*this, vehicle);
  body.setActive(false);
  vehicle.takeRider(detach());
  if (vehicle.isPlane()) {
    ConstScreenCamera() = dir == 1 ? ConstScreenCameraLeftPlane() : ConstScreenCameraRightPlane();
  }
}

void Hero::downZaiju() {
  MonsterFactory& units = MonsterFactory::getInstance();
  auto* vehicle = dynamic_cast<Vehicle*>(units.findHero(mId));
  if (!vehicle) return;
  units.tempHero.erase(mId);

  GameTools::getInstance().map().addChildByHeroZOrder(vehicle->releaseRider());
  body.setActive(true);
  handOver(*vehicle, *this);
  if (vehicle->isPlane()) {
    ConstScreenCamera() = vehicle->dir == 1 ? ConstScreenCameraLeft() : ConstScreenCameraRight();
    setPositionWithBody(landingPoint(vehicle->position()));
  }
  if (vehicle->combo > 0) vehicle->clearComboNum();
  vehicle->removeSelf_();
  EffectFactory::createZaijuBomb(*this);
}

}  // namespace dusk
