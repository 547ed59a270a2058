#pragma once

#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "rules/protocol/wire/Fields.h"
#include "rules/protocol/wire/Reader.h"

namespace dusk {

// The VIP levels whose gift has been claimed; "1,2,5" on the wire.
struct ClaimedGifts : std::set<int> {
  using set::set;

  wire::Value toWire() const;
  bool fromWire(const wire::Reader& reader);
};

enum class FirstRechargeState { Unclaimed = 0, Claimed = 1, NotRecharged = 2 };

// The fields of an account, written once for the whole record and for a partial one.
template <template <class> class Field>
struct UserFields {
  Field<int> UId{};  // 0 before login
  Field<std::string> Name{};
  Field<int> Lv{};
  Field<int> Exp{};
  Field<int> LastExp{};  // experience at which the current level began
  Field<int> Vip{};
  Field<ClaimedGifts> VipAward{};
  Field<int> RmbGold{};     // gold bought so far
  Field<int> PaidOrders{};  // payments credited so far
  Field<int> Coin{};        // silver
  Field<int> Gold{};
  Field<int> Score{};
  Field<int> Title{};
  Field<int> RankId{};
  Field<int> ArmyId{};
  std::optional<double> ArmyHurt{};  // the army's bonuses in percent; absent until the server has told them
  std::optional<double> ArmyLive{};
  Field<int> FriendNum{};
  Field<FirstRechargeState> FirstRecharge{};
  Field<int> EquipNum{};  // bag capacities
  Field<int> WeaponNum{};
  Field<int> ToolNum{};
  Field<int> PartNum{};

  WIRE_FIELDS(UId, Name, Lv, Exp, LastExp, Vip, VipAward, RmbGold, PaidOrders, Coin, Gold, Score, Title,
              RankId, ArmyId, ArmyHurt, ArmyLive, FriendNum, FirstRecharge, EquipNum, WeaponNum, ToolNum,
              PartNum)
};

using UserRecord = UserFields<std::type_identity_t>;
// A reply's `User` object: only the fields that it carries.
using UserPatch = UserFields<std::optional>;

// Copies every field that the patch has.
void merge(UserRecord& user, const UserPatch& patch);
UserPatch asPatch(const UserRecord& user);

// The new balances that a reply carries at its top level.
struct Balances {
  std::optional<int> Coin;
  std::optional<int> Gold;
  std::optional<int> Score;
  WIRE_FIELDS(Coin, Gold, Score)
};

UserPatch asPatch(const Balances& balances);

}  // namespace dusk
