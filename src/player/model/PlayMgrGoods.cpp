/*
 * Brings the player's pack in line with rows that tell new totals. Silver and gold go to the user
 * record, an unknown pack id becomes a new record with its power worked out, and a known one is
 * updated in place. Because rows carry totals, a reward's gains have to be measured before the
 * rows are applied. Fitting parts and renewing worn goods carry on into weapon and hero power.
 */
#include "core/global/DebugLog.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/Log.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"

namespace dusk {
namespace {

void updateVehicleValues(GoodsRecord& goods) {
  if (!goods.isVehicle()) return;
  // The cast assigns the CarrierValues base alone, so the other fields of the goods stay as they
  // are.
  static_cast<CarrierValues&>(goods) =
      CalCarrierPower::calAll(tables(), goods.Level, goods.IntensifyLv, goods.ProId);
}

GoodsRecord makeRecord(const PackRow& row) {
  GoodsRecord goods{makeGoods(tables(), row)};
  if (goods.isWeapon()) {
    goods.BaseMilPower = CalMilPower::calWeaponBaseMilPowerByItemId(tables(), goods.ItemId);
  } else if (goods.isEquip() && !goods.isCostume() && !goods.isVehicle()) {
    // Costumes and vehicles are equipment too, but keep both powers at 0 here.
    goods.BaseMilPower = CalMilPower::calEquipBaseMilPowerByItemId(tables(), goods.ItemId);
    goods.MilPower = CalMilPower::calEquipMilPowerByItemIdAndLevel(tables(), goods);
  }
  updateVehicleValues(goods);
  return goods;
}

// Ties a currency to the user record's field for it and to the field in which a reply may tell its
// new total.
struct Purse {
  ItemId currency;
  int UserRecord::*held;
  std::optional<int> Balances::*told;
};

constexpr Purse kPurses[] = {{item::kSilver, &UserRecord::Coin, &Balances::Coin},
                             {item::kGold, &UserRecord::Gold, &Balances::Gold},
                             {item::kScore, &UserRecord::Score, &Balances::Score}};

// A row of money names its currency in `ItemId`, in `Id` or in both.
ItemId itemOf(const PackRow& row) {
  // `Id` is tried first: an `Id` of -2 means gold whatever `ItemId` says, while 57 is an ordinary
  // pack id and leaves the choice to `ItemId`.
  const auto idAsItem = static_cast<ItemId>(row.Id);
  return isCurrency(idAsItem) ? idAsItem : row.ItemId;
}

void applyBalances(const Balances& balances, RewardDelta& delta) {
  Data& data = Data::getInstance();
  const std::size_t sizeBefore = delta.size();
  for (const Purse& purse : kPurses) {
    // Measured against the old total, so this has to precede setUserData. Holding 500 silver and
    // being told 650 records 150.
    if (const auto total = balances.*purse.told)
      delta.push_back({purse.currency, *total - data.getUserData().*purse.held});
  }
  // The count of entries decides, not their amounts: a told total equal to the held one is still
  // stored and signalled.
  if (delta.size() == sizeBefore) return;
  data.setUserData(asPatch(balances));
  PlayerSignals::getInstance().moneyChanged.emit();
}

}  // namespace

void PlayMgr::setPackData(const std::vector<PackRow>& rows) {
  EquipList.clear();
  for (const PackRow& row : rows) parsePack(row);
}

// Null means that nothing entered the pack, because the row was money or had no pack id.
const GoodsRecord* PlayMgr::parsePack(const PackRow& row) {
  if (updateOtherGoods(row)) return nullptr;
  if (row.Id == PackId{}) {
    log::warn("skipped a row of item {} without a pack id", raw(row.ItemId));
    return nullptr;
  }
  return &store(makeRecord(row));
}

// Like every row, one of silver or gold tells the new total.
bool PlayMgr::updateOtherGoods(const PackRow& row) {
  const ItemId currency = itemOf(row);
  if (currency != item::kSilver && currency != item::kGold) return false;
  Data::getInstance().setUserData(currency == item::kSilver ? UserPatch{.Coin = row.Num}
                                                            : UserPatch{.Gold = row.Num});
  PlayerSignals::getInstance().moneyChanged.emit();
  return true;
}

void PlayMgr::addPackNum(const PackRow& row) {
  GoodsRecord* goods = findGoods(row.Id);
  if (!goods) {
    parsePack(row);
    return;
  }
  // Taken before the update overwrites the lifetime. Worn goods that were expired and are now
  // renewed return to the slot in use, and the weapons are valued again because the hero's gear
  // has changed.
  const bool wasExpired = goods->ExistTime == kExpired;
  // Goods already in the pack take just the count and the lifetime from the row; updatePackValue
  // applies a whole row.
  goods->update({.Num = row.Num, .ExistTime = row.ExistTime});
  watchLifetime(*goods);
  if (wasExpired && !goods->isExpired() && goods->isWorn()) {
    wear(*goods, false);
    calAllWeaponMilPower();
  }
}

void PlayMgr::addPackTable(const std::vector<PackRow>& rows) {
  for (const PackRow& row : rows) addPackNum(row);
}

void PlayMgr::addPackPart(const std::vector<PackRow>& rows) {
  // The rows stand for the complete set of parts, so those not listed must not survive. The
  // arsenal boxes below are handled alike.
  std::erase_if(EquipList, [](const auto& entry) { return entry.second.Type == GoodsType::COMPONENT; });
  addPackTable(rows);
}

void PlayMgr::addPackWeaponOrEquipBox(const std::vector<PackRow>& rows) {
  std::erase_if(EquipList, [](const auto& entry) { return isArsenalBox(entry.second.ItemId); });
  addPackTable(rows);
}

void PlayMgr::updatePackValue(const PackRow& row) {
  GoodsRecord* goods = findGoods(row.Id);
  if (!goods) return;
  goods->update(row);
  watchLifetime(*goods);
  // Comes after the update, since the level it derives the values from may have just changed.
  updateVehicleValues(*goods);
}

void PlayMgr::assembleWeaponPart(PackId weaponId, COMPONENT_TYPE slot, PackId partId) {
  GoodsRecord* weapon = findGoods(weaponId);
  const GoodsRecord* part = findGoods(partId);
  if (!weapon || !weapon->isWeapon() || !part || part->Type != GoodsType::COMPONENT) return;
  // The weapon remembers the kind of part, not its pack id.
  weapon->Part[slot] = part->ItemId;
  subPackNum(partId);
  refit(*weapon);
}

void PlayMgr::unAssembleWeaponPart(PackId weaponId, COMPONENT_TYPE slot) {
  GoodsRecord* weapon = findGoods(weaponId);
  if (!weapon || !weapon->isWeapon()) return;
  weapon->Part.erase(slot);
  refit(*weapon);
}

void PlayMgr::refit(const GoodsRecord& weapon) {
  calWeaponMilPowerById(weapon.Id);
  updateHeroMilPower(weapon.HeroId);
}

RewardDelta PlayMgr::getPackDiffNum(const RewardReply& reply, int expGain) {
  const std::vector<PackRow> rows = reply.goods();
  RewardDelta delta;
  for (const PackRow& row : rows) {
    const int held = amountHeld(row);
    // A row without a count stands for one piece: with none held it yields 1, with 3 held it
    // yields 0 and is erased below.
    delta.push_back({itemOf(row), row.Num.value_or(std::max(held, 1)) - held, row.Level, row.Id});
  }
  addPackTable(rows);
  // Runs after the rows so that silver told both as a row and as a balance counts once: the row
  // has already raised the held total, and the second difference is 0.
  applyBalances(reply, delta);
  if (expGain > 0) delta.push_back({item::kExp, expGain});

  std::erase_if(delta, [](const RewardEntry& entry) { return entry.Num == 0; });
  for (const RewardEntry& entry : delta) print("PlayMgr:getPackDiffNum {} x{}", raw(entry.ItemId), entry.Num);
  return delta;
}

// What the row's total is measured against. A row of experience tells a gain.
int PlayMgr::amountHeld(const PackRow& row) const {
  for (const Purse& purse : kPurses) {
    if (purse.currency == itemOf(row)) return Data::getInstance().getUserData().*purse.held;
  }
  const auto goods = EquipList.find(row.Id);
  return goods == EquipList.end() || itemOf(row) == item::kExp ? 0 : goods->second.Num;
}

}  // namespace dusk
