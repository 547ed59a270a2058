#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Ids.h"
#include "rules/ItemKinds.h"
#include "rules/protocol/UserRecord.h"
#include "rules/protocol/wire/Fields.h"

namespace dusk {

// Values of `ExistTime`; above 0 it is the seconds left.
inline constexpr int kNeverExpires = -1;
inline constexpr int kExpired = 0;

// A hero has this many weapon slots and as many equipment slots, each numbered from 1.
inline constexpr int kSlotCount = 6;
// A weapon worn in slot s has `Position` 100 + s. Worn equipment has its slot, and goods in the bag have 0.
inline constexpr int kWeaponPositionBase = 100;

// One owned goods instance as replies carry it. An update may leave out all but `Id`.
struct PackRow {
  PackId Id{};
  dusk::ItemId ItemId{};
  std::optional<int> Level;
  std::optional<int> HeroId;  // the wearer; 0 in the bag
  std::optional<int> Num;     // the new total, also for a row of silver or gold
  std::optional<int> Position;
  std::optional<int> StartLevel;
  std::optional<int> ExistTime;
  std::optional<int> IntensifyLv;
  std::optional<int> Skill1, Skill2, Skill3;
  std::optional<int> Special1, Special2, Special3;
  std::optional<std::string> Part;  // see formatParts

  WIRE_FIELDS(Id, ItemId, Level, HeroId, Num, Position, StartLevel, ExistTime, IntensifyLv, Skill1, Skill2,
              Skill3, Special1, Special2, Special3, Part)
};

// The parts fitted to a weapon. An empty slot has no entry.
using FittedParts = std::map<COMPONENT_TYPE, ItemId>;

// {"1":301,"4":322}, or "" for none.
std::string formatParts(const FittedParts& parts);
// Logs and skips whatever is not a part in a slot.
FittedParts parseParts(std::string_view text);

// A reply that grants goods and money. The goods come under one of three names, by command.
struct RewardReply : Balances {
  std::optional<std::vector<PackRow>> Gets;
  std::optional<std::vector<PackRow>> Item;
  std::optional<std::vector<PackRow>> Get;
  WIRE_EXTENDS(Balances, Gets, Item, Get)

  // The first of the lists that is present.
  std::vector<PackRow> goods() const;
};

}  // namespace dusk
