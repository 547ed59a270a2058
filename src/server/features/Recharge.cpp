/*
 * Opens purchase orders and hands out the rewards tied to paying: one gift per VIP level and one
 * for the first recharge. Each claim is marked in the user record before its award is granted.
 */
#include "rules/protocol/commands/Recharge.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Shopping.h"

namespace dusk::server {
namespace {

CreateOrder::Reply createOrder(Call& call, const CreateOrder& request) {
  return {openOrder(call, request.Id)};
}

RewardReply claimVipGift(Call& call, const ClaimVipGift& request) {
  Player player = call.player();
  UserRecord& user = player.user();
  const VipRow& level = required(call.tables.Vip.find(request.Vip));
  require(level.Vip <= user.Vip, ErrorCode::VipTooLow);
  // The insert both tests and marks: it reports false when the level is already in the set. Lower
  // levels stay claimable, so VIP 3 can take gifts 1, 2 and 3 once each.
  require(user.VipAward.insert(level.Vip).second, ErrorCode::GiftClaimed);
  const std::vector<PackRow> goods = player.grantAward(level.AwardId);
  return {player.balances(), goods};
}

RewardReply claimFirstRecharge(Call& call, const ClaimFirstRecharge&) {
  Player player = call.player();
  FirstRechargeState& state = player.user().FirstRecharge;
  require(state != FirstRechargeState::Claimed, ErrorCode::FirstRewardClaimed);
  require(state == FirstRechargeState::Unclaimed, ErrorCode::FirstRechargeMissing);
  state = FirstRechargeState::Claimed;
  const std::vector<PackRow> goods = player.grantAward(call.tables.RechargeAward.at(1).AwardId);
  return {player.balances(), goods};
}

}  // namespace

void addRechargeFeature(Handlers& handlers) {
  handlers.add(createOrder);
  handlers.add(claimVipGift);
  handlers.add(claimFirstRecharge);
}

}  // namespace dusk::server
