/*
 * Gives the player tests a model over sample tables, with short builders for the rows that a
 * server would send. A test makes rows with bagRow or wornRow, hands them out through login or the
 * model's setters, and reads the outcome through goods, hero and ids.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"
#include "support/EngineTest.h"
#include "support/SampleTables.h"

namespace dusk::test {

// An empty player model over the sample tables.
class ModelTest : public EngineTest {
 protected:
  ModelTest() { sample::fill(tables()); }

  static PackRow bagRow(int id, ItemId item, int count = 1) {
    return {.Id = PackId{id}, .ItemId = item, .Num = count, .ExistTime = kNeverExpires};
  }

  // Weapon positions start at 101 for the first slot. Clothing uses its type's number, such as 1
  // for a helmet and 4 for a shoe.
  static PackRow wornRow(int id, ItemId item, int heroId, int position, int existTime = kNeverExpires) {
    return {.Id = PackId{id}, .ItemId = item, .HeroId = heroId, .Position = position, .ExistTime = existTime};
  }

  // Hands out a pack, the lead hero and the first partner, each with two open weapon slots.
  void login(const std::vector<PackRow>& pack, int level = 1) {
    // The pack goes in first, because the heroes are dressed from the rows it holds.
    model.setPackData(pack);
    model.setHeroData(
        {{.HeroId = 1, .Level = level, .WeaponPosi = "101,102"}, {.HeroId = 2, .WeaponPosi = "101,102"}});
  }

  // The record has to exist: at throws for an id that is not in the pack.
  const GoodsRecord& goods(int id) const { return model.getPack().at(PackId{id}); }
  const HeroRecord& hero(int id) const { return model.getHeroData().at(id); }

  template <class Slot>
  static std::vector<int> ids(const Slots<Slot>& slots) {
    std::vector<int> numbers;
    for (const PackId id : slots) numbers.push_back(raw(id));
    return numbers;
  }

  PlayMgr& model = PlayMgr::getInstance();
  PlayerSignals& signals = PlayerSignals::getInstance();
  UserRecord& user = Data::getInstance().userList;
};

}  // namespace dusk::test
