#pragma once

#include "server/dispatch/Call.h"

// Items of the shipped tables, and a short way to put them into an account.
namespace dusk::test {

constexpr ItemId gunItem(GUN_TYPE kind, int quality, int level = 1) {
  return ItemId{20'000'000 + static_cast<int>(kind) * 1'000'000 + quality * 100'000 + level};
}
constexpr ItemId rifleItem(int quality, int level = 1) { return gunItem(GUN_TYPE::RIFLE, quality, level); }
constexpr ItemId clothItem(EQUIP_TYPE slot, int quality, int level = 1) {
  return ItemId{10'000'000 + static_cast<int>(slot) * 1'000'000 + quality * 100'000 + level};
}
constexpr ItemId helmetItem(int quality, int level = 1) {
  return clothItem(EQUIP_TYPE::HELMET, quality, level);
}
inline constexpr ItemId kCostumeItem = clothItem(EQUIP_TYPE::CLOTH, 5);
inline constexpr ItemId kVehicleItem = clothItem(EQUIP_TYPE::PROTECTCLOTH, 5);
inline constexpr ItemId kBulletPartItem{41'001'001};
// The weapon part of that slot (1 to 6) and level, whose quality rises with the level and starts again every
// six levels.
constexpr ItemId partItem(int slot, int level) {
  return ItemId{40'000'000 + slot * 1'000'000 + ((level - 1) % 6 + 1) * 1000 + level};
}

// Answers the pack id of the last that it gave.
inline PackId give(server::Call& call, ItemId item, int count = 1) {
  return call.player().grant(item, count).back().Id;
}

inline PackId giveWorn(server::Call& call, ItemId item, int weaponSlot = 1) {
  const PackId id = give(call, item);
  call.player().wear(kLeadHero, id, weaponSlot);
  return id;
}

inline PackId expireIn(server::Call& call, PackId id, int seconds) {
  call.player().goods(id).ExpiresAt = call.now + seconds;
  return id;
}

inline void emptyBag(server::Call& call) {
  std::erase_if(call.player().character().Pack, [](const auto& entry) { return !entry.second.isWorn(); });
}

}  // namespace dusk::test
