#include "core/Upcalls.h"
#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "rules/protocol/commands/Account.h"

namespace dusk {
namespace {

constexpr int kPayRefreshes = 5;
constexpr Seconds kPayRefreshDelay = 2;

int UserRecord::*capacityOf(GoodsType kind) {
  switch (kind) {
    case GoodsType::EQUIP: return &UserRecord::EquipNum;
    case GoodsType::WEAPON: return &UserRecord::WeaponNum;
    case GoodsType::PROP: return &UserRecord::ToolNum;
    case GoodsType::COMPONENT: return &UserRecord::PartNum;
    default: return nullptr;
  }
}

}  // namespace

// Whatever reply brings a new VIP level or army bonus, combat power follows it at once.
void Data::setUserData(const UserPatch& fields) {
  const bool armyBonusChanged = fields.ArmyHurt && userList.ArmyHurt && fields.ArmyHurt != userList.ArmyHurt;
  const bool vipChanged = fields.Vip && *fields.Vip != userList.Vip;
  merge(userList, fields);
  if (armyBonusChanged || vipChanged) upcalls().powerBonusChanged.emit();
}

void Data::getUserHttp() {
  // A battle refreshes too, for a player who paid to be revived with the gold.
  if (Status != GameStatus::Hub && Status != GameStatus::Battle) return;
  socketInit::create(GetUser{}, [](const GetUser::Reply& reply) {
    Data& data = getInstance();
    data.setUserData(reply.User);
    // A refresh asked for before the payment, whose reply came late, does not show it: ask again a few times.
    if (data.isPay && data.userList.RmbGold > data.rmbGoldBeforePay) data.isPay = false;
    if (data.isPay && ++data.payRefreshes <= kPayRefreshes && data.mScene) {
      performWithDelay(
          data.mScene.get(), [] { getInstance().getUserHttp(); }, kPayRefreshDelay);
    }
    upcalls().accountRefreshed.emit();
  });
}

const TitleRow* Data::getTitleTable() const { return tables().Title.find(userList.Title); }

std::optional<int> Data::getBoxNum(GoodsType kind) const {
  const auto capacity = capacityOf(kind);
  return capacity ? std::optional(userList.*capacity) : std::nullopt;
}

void Data::buyBoxNum(GoodsType kind, int amount) {
  if (const auto capacity = capacityOf(kind)) userList.*capacity += amount;
}

}  // namespace dusk
