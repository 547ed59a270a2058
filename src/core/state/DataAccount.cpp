#include <algorithm>

#include "core/Upcalls.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "rules/protocol/commands/Account.h"

namespace dusk {
namespace {

constexpr int kPayRefreshDelay = 2;    // seconds
constexpr int kDoublings = 4;          // to half a minute
constexpr int kMostPayRefreshes = 20;  // about ten minutes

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

// Whatever reply brings a new VIP level, army bonus or title, combat power follows it at once.
void Data::setUserData(const UserPatch& fields) {
  // The first value told (at login) comes before power is worked out at all.
  const auto changed = [](const std::optional<double>& told, const std::optional<double>& held) {
    return told && held && told != held;
  };
  const bool armyBonusChanged =
      changed(fields.ArmyHurt, userList.ArmyHurt) || changed(fields.ArmyLive, userList.ArmyLive);
  const bool vipChanged = fields.Vip && *fields.Vip != userList.Vip;
  // A title worn by a request whose answer was lost shows first in a later refresh.
  const bool titleChanged = fields.Title && *fields.Title != userList.Title;
  merge(userList, fields);
  if (armyBonusChanged || vipChanged || titleChanged) upcalls().powerBonusChanged.emit();
}

void Data::getUserHttp() {
  // A battle refreshes too, for a player who paid to be revived with the gold.
  if (Status != GameStatus::Hub && Status != GameStatus::Battle) return;
  socketInit::create(GetUser{}, [](const GetUser::Reply& reply) {
    Data& data = getInstance();
    data.setUserData(reply.User);
    // A refresh asked for before the payment, whose reply came late, does not show it: `followPayment` asks
    // again a few times. The server counts the payments that it credited, so one refresh may show several,
    // whatever gold each brought.
    if (data.isPay && data.userList.PaidOrders - data.paidOrdersBeforePay >= data.paysAwaited) {
      data.isPay = false;
      data.paysAwaited = 0;
    }
    upcalls().accountRefreshed.emit();
  });
}

void Data::followPayment() {
  // Counted by the game's own second rather than by a scene's timer, which a change of scene would drop.
  if (!isPay || payRefreshes >= kMostPayRefreshes) return;
  if (Status != GameStatus::Hub && Status != GameStatus::Battle) return;
  // The provider's notice may reach the server late: each wait is twice the last, up to a limit.
  const int wait = kPayRefreshDelay << std::min(payRefreshes, kDoublings);
  if (++paySecondsWaited < wait) return;
  paySecondsWaited = 0;
  ++payRefreshes;
  getUserHttp();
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
