/*
 * Opens recharge orders and credits them once paid. `openOrder` files an order in the caller's
 * `RechargeRecord` under a running number, and its id carries owner, number and tag; `creditOrder`
 * reads the first two back from a notice to find that same record. The payout follows the checks,
 * so a refused notice grants nothing.
 */
#include <fmt/format.h>

#include "rules/formulas/Vip.h"
#include "rules/protocol/wire/Value.h"
#include "server/dispatch/Call.h"
#include "server/model/Shopping.h"
#include "server/model/Titles.h"

namespace dusk::server {
namespace {

constexpr int kLargestTag = 0x7fffffff;

struct OrderName {
  int owner = 0;
  int number = 0;
};

// The owner and the number of an order, from the first two parts of its id.
std::optional<OrderName> parseOrderId(const std::string& orderId) {
  const std::size_t first = orderId.find('-');
  const std::size_t second = first == std::string::npos ? first : orderId.find('-', first + 1);
  // Both dashes must be there: "12-3-0000abcd" gives owner 12 and number 3. The tag is not looked
  // at here; `creditOrder` compares the whole id.
  if (second == std::string::npos) return std::nullopt;
  const auto owner = wire::parseInteger(orderId.substr(0, first));
  const auto number = wire::parseInteger(orderId.substr(first + 1, second - first - 1));
  if (!owner || !number || *owner <= 0 || !std::in_range<int>(*owner) || !std::in_range<int>(*number)) {
    return std::nullopt;
  }
  return OrderName{static_cast<int>(*owner), static_cast<int>(*number)};
}

}  // namespace

std::string openOrder(Call& call, int package) {
  const RechargeRow& row = required(call.tables.Recharge.find(package));
  RechargeRecord& record = call.record<RechargeRecord>();
  // The tag makes an order id that nobody can guess from another.
  const int number = ++record.LastOrder;
  const std::string id = fmt::format("{}-{}-{:08x}", call.uid(), number, call.roll(0, kLargestTag));
  // Price and gold are copied, so the order is later checked and paid by these figures, not by the
  // table.
  record.Orders[number] = {
      .Id = id, .Package = row.Id, .Rmb = row.Rmb, .Gold = row.Gold, .CreatedAt = call.now};
  return id;
}

void creditOrder(Call& call, const PaymentNotice& notice) {
  const auto name = parseOrderId(notice.OrderId);
  require(name.has_value(), ErrorCode::OrderUnknown);
  // The record read next is that of the player acted for, so the switch to the owner must come
  // first.
  call.actAs(name->owner);
  auto& orders = call.record<RechargeRecord>().Orders;
  const auto found = orders.find(name->number);
  require(found != orders.end() && found->second.Id == notice.OrderId, ErrorCode::OrderUnknown);
  require(notice.Uid == name->owner, ErrorCode::OrderForeign);
  RechargeOrder& order = found->second;
  // `PaidAt` is 0 until payment. A second notice for the same order stops here instead of granting
  // the gold again.
  require(order.PaidAt == 0, ErrorCode::OrderPaid);
  require(notice.Rmb == order.Rmb);
  order.PaidAt = call.now;

  Player player = call.player();
  UserRecord& user = player.user();
  player.grant(item::kGold, order.Gold);
  user.RmbGold += order.Gold;
  ++user.PaidOrders;
  // Taking the larger of the two means that a recharge cannot lower a VIP level already held.
  user.Vip = std::max(user.Vip, vipLevelFor(call.tables, user.RmbGold));
  if (user.FirstRecharge == FirstRechargeState::NotRecharged)
    user.FirstRecharge = FirstRechargeState::Unclaimed;
  call.record<TitleRecord>().YuanPaid += order.Rmb;
  announceNewTitle(call);
}

}  // namespace dusk::server
