/*
 * Helpers for HUD tests. The staging half (control settings, a worn vehicle, standing targets,
 * life and death) acts directly on game objects, while holdOn, dragOn and pressKey are turned into
 * command lines for play, as a player's fingers and keys would act.
 */
#include "HudJourney.h"

#include <fmt/format.h>

#include "battle/weapon/AttackNode.h"
#include "battle/world/MonsterFactory.h"
#include "rules/tables/JsonMgr.h"
#include "server/model/Player.h"

namespace dusk::test {

void HudJourney::chooseControls(ControlStyle moving, ControlStyle shooting) {
  FileHelper::setFileData([=](LocalSettings& settings) {
    settings.DirControl = moving;
    settings.ShootType = shooting;
  });
}

std::function<void(server::Call&)> HudJourney::wearing(int vehiclePath) {
  return [vehiclePath](server::Call& call) {
    const auto vehicle = std::ranges::find_if(call.tables.Equip, [&](const EquipRow& row) {
      return row.Type == GoodsType::EQUIP && row.PathId == vehiclePath;
    });
    // What is worn is the granted item, by its own Id, not the table row's.
    call.player().wear(kLeadHero, call.player().grant(vehicle->Id, 1).front().Id);
  };
}

MonsterBase& HudJourney::dummy(Monster_Type rank, int life) {
  MonsterBase& unit = *MonsterFactory::getInstance().createMonster(
      {.PathId = 1, .Name = "靶子", .Type = rank, .Lv = 7, .Live = life}, hero().position() + Vec2(400, 0));
  unit.stop = true;
  return unit;
}

void HudJourney::setHp(MonsterBase& unit, double hp) {
  unit.attr.setNowHp(hp);
  // The tests read the HUD straight after setHp, with no frame played between, so the refresh
  // belongs here.
  unit.updateBlood();
}

void HudJourney::kill(MonsterBase& unit) {
  setHp(unit, 0);
  unit.dead();
}

// The finger stays down until the caller sends its own "up".
void HudJourney::holdOn(int finger, std::string_view control, Vec2 offset) {
  const Vec2 point = widget<Node>(control).worldRect().center() + offset;
  play(fmt::format("down {} {} {}", finger, point.x, point.y));
}

// The offset counts from the control's centre, not from where the finger is now.
void HudJourney::dragOn(int finger, std::string_view control, Vec2 offset) {
  const Vec2 point = widget<Node>(control).worldRect().center() + offset;
  play({fmt::format("move {} {} {}", finger, point.x, point.y), "wait 0.02"});
}

void HudJourney::pressKey(std::string_view key) {
  play({fmt::format("key {} down", key), fmt::format("key {} up", key)});
}

}  // namespace dusk::test
