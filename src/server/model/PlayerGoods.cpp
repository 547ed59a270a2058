/*
 * Moves money and goods in and out of one character. `grant` and `spend` use `balanceOf` to tell
 * currencies from goods; goods become pack rows through `addGoods` and leave through `take`. Worn
 * goods stay in the same pack, marked by hero and position, so the code for stacking, spending and
 * counting cells has to pass over them. Changes go straight into the referenced `Character`, while
 * `rowOf` makes the copies that replies carry.
 */
#include <algorithm>

#include "server/dispatch/Refusal.h"
#include "server/model/Player.h"

namespace dusk::server {
namespace {

// Lies below the largest 32-bit int, 2,147,483,647, so a value capped to it can be cast to int.
constexpr std::int64_t kMostHeld = 2'000'000'000;

// Adds in 64 bits, since the sum of two ints may not fit in one. 1,999,999,990 and 50 give
// 2,000,000,000; the excess is lost without a refusal.
int addCapped(int total, int more) {
  return static_cast<int>(std::min(std::int64_t{total} + more, kMostHeld));
}

bool stacks(const EquipRow& item) {
  return item.Type == GoodsType::PROP || item.Type == GoodsType::COMPONENT;
}

// Money is tested first and has named codes. Other ids from 1 to 20 are themselves the code's
// number, so item 7 gives code 7, while item 21 gives `General`.
ErrorCode shortageOf(ItemId id) {
  constexpr ItemId kLastWithOwnCode{20};
  if (id == item::kSilver) return ErrorCode::SilverShort;
  if (id == item::kGold) return ErrorCode::GoldShort;
  if (id == item::kScore) return ErrorCode::ScoreShort;
  return id > ItemId{} && id <= kLastWithOwnCode ? ErrorCode{raw(id)} : ErrorCode::General;
}

}  // namespace

// Null means that the id is no currency; callers use that as the test for it. Experience gives
// null too, so `grant` and `hasRoomFor` deal with it separately.
int* Player::balanceOf(ItemId currency) const {
  if (currency == item::kSilver) return &user().Coin;
  if (currency == item::kGold) return &user().Gold;
  return currency == item::kScore ? &user().Score : nullptr;
}

Goods& Player::addGoods(const EquipRow& item, int count) {
  // The counter only goes up here, so the id of a row that `take` erased is not handed out again
  // by this method.
  const PackId id{++m_character.LastPackId};
  // An item listed at level 0 still starts at 1. `StartLevel` keeps this figure when `Level` rises
  // later.
  const int level = std::max(item.Lv, 1);
  // Counts guns by kind as they are granted; `take` does not lower the count.
  if (item.Type == GoodsType::WEAPON) ++m_character.GunsObtained[static_cast<GUN_TYPE>(item.SubType)];
  return m_character.Pack[id] = {.Id = id,
                                 .ItemId = item.Id,
                                 .Level = level,
                                 .StartLevel = level,
                                 .Num = count,
                                 .ExpiresAt = item.Time > 0 ? std::optional(m_now + item.Time) : std::nullopt,
                                 .Skill1 = item.Skill1,
                                 .Skill2 = item.Skill2,
                                 .Skill3 = item.Skill3,
                                 .Special1 = item.Special1,
                                 .Special2 = item.Special2,
                                 .Special3 = item.Special3};
}

std::vector<PackRow> Player::grant(ItemId id, int count) {
  require(count >= 0);
  if (count == 0) return {};
  // Experience goes to the lead, which may raise the player's level and bring in partners with
  // guns of their own. Those guns are not among the rows answered.
  if (id == item::kExp) {
    addExperience(kLeadHero, count);
    return {};
  }
  if (int* balance = balanceOf(id)) {
    *balance = addCapped(*balance, count);
    return {};
  }

  const EquipRow& item = required(m_tables.Equip.find(id));
  if (stacks(item)) {
    // Only a stack in the bag is added to; without one a new row is opened.
    Goods* stack = findInBag(id);
    if (stack) stack->Num = addCapped(stack->Num, count);
    return {rowOf(stack ? *stack : addGoods(item, count))};
  }
  std::vector<PackRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back(rowOf(addGoods(item, 1)));
  return rows;
}

std::vector<PackRow> Player::grantAward(int group) {
  std::vector<PackRow> rows;
  // Merging matters when a group names a stacking item twice: for 3 and then 2 added to an empty
  // bag, the reply holds one row with the total of 5.
  for (const AwardRow& award : m_tables.Award.group(group)) mergeRows(rows, grant(award.Item, award.Num));
  return rows;
}

std::optional<PackRow> Player::spend(ItemId id, std::int64_t count) {
  require(count >= 0);
  if (count == 0) return std::nullopt;
  if (int* balance = balanceOf(id)) {
    require(*balance >= count, shortageOf(id));
    *balance -= static_cast<int>(count);
    return std::nullopt;
  }
  // A single row has to cover the whole count; nothing is gathered from several rows.
  const Goods& stack = required(findInBag(id), shortageOf(id));
  require(stack.Num >= count, shortageOf(id));
  // The cast loses nothing, as the count was just found to be no more than `Num`, an int.
  return take(stack.Id, static_cast<int>(count));
}

int Player::held(ItemId id) const {
  if (const int* balance = balanceOf(id)) return *balance;
  int count = 0;
  for (const auto& [packId, goods] : m_character.Pack) {
    if (goods.ItemId == id && !goods.isWorn()) count = addCapped(count, goods.Num);
  }
  return count;
}

Goods& Player::goods(PackId id) const {
  const auto found = m_character.Pack.find(id);
  require(found != m_character.Pack.end());
  return found->second;
}

Goods* Player::findInBag(ItemId id) const {
  for (auto& [packId, goods] : m_character.Pack) {
    if (goods.ItemId == id && !goods.isWorn()) return &goods;
  }
  return nullptr;
}

Goods* Player::wornAt(int heroId, int position) const {
  for (auto& [packId, goods] : m_character.Pack) {
    if (goods.HeroId == heroId && goods.Position == position) return &goods;
  }
  return nullptr;
}

PackRow Player::take(PackId id, int count) {
  Goods& stack = goods(id);
  require(count >= 0 && count <= stack.Num);
  stack.Num -= count;
  // The row is copied before the erase, which ends the life of `stack`. A `Num` of 0 in it tells
  // that the stack is gone.
  PackRow row = rowOf(stack);
  if (stack.Num == 0) m_character.Pack.erase(id);
  return row;
}

void Player::wear(int heroId, PackId id, int weaponSlot) {
  Goods& worn = goods(id);
  const EquipRow& item = itemOf(worn);
  const int position = item.Type == GoodsType::WEAPON ? kWeaponPositionBase + weaponSlot : item.SubType;
  // The old item is cleared before the new one is marked. In the other order, goods put on again
  // in the place they already hold would be found as the displaced ones and end up in the bag.
  if (Goods* displaced = wornAt(heroId, position)) displaced->HeroId = displaced->Position = 0;
  worn.HeroId = heroId;
  worn.Position = position;
}

int Player::cellsUsed(GoodsType type) const {
  return static_cast<int>(std::ranges::count_if(m_character.Pack, [&](const auto& entry) {
    return !entry.second.isWorn() && itemOf(entry.second).Type == type;
  }));
}

// Answers a reference into the user record, so that `createCharacter` can set the size through it.
// Types without a bag are refused.
int& Player::capacity(GoodsType type) const {
  switch (type) {
    case GoodsType::EQUIP: return user().EquipNum;
    case GoodsType::WEAPON: return user().WeaponNum;
    case GoodsType::PROP: return user().ToolNum;
    case GoodsType::COMPONENT: return user().PartNum;
    default: throw Refusal{ErrorCode::BadParameters};
  }
}

bool Player::hasRoomFor(ItemId id, int count) const {
  if (count <= 0 || id == item::kExp || balanceOf(id)) return true;
  const EquipRow* item = m_tables.Equip.find(id);
  if (!item) return true;  // `grant` refuses it
  // Cells count rows, not pieces: three potions need no cell beside an existing stack and one
  // without it, but three guns need three.
  const int needed = stacks(*item) ? (findInBag(id) ? 0 : 1) : count;
  return cellsUsed(item->Type) + needed <= capacity(item->Type);
}

PackRow Player::rowOf(const Goods& goods) const {
  const auto secondsLeft = [&] {
    // Reads `ExpiresAt` without a test, so it may be called only where that is set. Goods past
    // their time show 0 seconds.
    return static_cast<int>(std::clamp<std::int64_t>(*goods.ExpiresAt - m_now, 0, kMostHeld));
  };
  return {.Id = goods.Id,
          .ItemId = goods.ItemId,
          .Level = goods.Level,
          .HeroId = goods.HeroId,
          .Num = goods.Num,
          .Position = goods.Position,
          .StartLevel = goods.StartLevel,
          .ExistTime = goods.ExpiresAt ? secondsLeft() : kNeverExpires,
          .IntensifyLv = goods.IntensifyLv,
          .Skill1 = goods.Skill1,
          .Skill2 = goods.Skill2,
          .Skill3 = goods.Skill3,
          .Special1 = goods.Special1,
          .Special2 = goods.Special2,
          .Special3 = goods.Special3,
          .Part = formatParts(goods.Parts)};
}

std::vector<PackRow> Player::packRows() const {
  std::vector<PackRow> rows;
  for (const auto& [id, goods] : m_character.Pack) rows.push_back(rowOf(goods));
  return rows;
}

void mergeRows(std::vector<PackRow>& rows, std::span<const PackRow> more) {
  for (const PackRow& row : more) {
    // A replaced row keeps its place in the list, and a new one goes to the end.
    const auto earlier = std::ranges::find(rows, row.Id, &PackRow::Id);
    (earlier == rows.end() ? rows.emplace_back() : *earlier) = row;
  }
}

}  // namespace dusk::server
