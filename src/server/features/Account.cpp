/*
 * Answers requests for the player's pack and user record, and stores error reports, which need no
 * login.
 */
#include "rules/protocol/commands/Account.h"

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/storage/Store.h"

namespace dusk::server {
namespace {

constexpr std::size_t kLongestReport = 16 * 1024;

GetPack::Reply getPack(Call& call, const GetPack&) { return {call.player().packRows()}; }

GetUser::Reply getUser(Call& call, const GetUser&) {
  // Comes before the record is read, so that the reply shows it as settling left it.
  settleArmyBonus(call, call.uid());
  return {asPatch(call.player().user())};
}

EmptyReply reportError(Call& call, const ReportError& report) {
  // A longer report is cut to its first 16384 bytes, not refused.
  call.store.addErrorReport(call.now, report.Code.substr(0, kLongestReport));
  return {};
}

}  // namespace

void addAccountFeature(Handlers& handlers) {
  handlers.add(getPack);
  handlers.add(getUser);
  handlers.add(reportError, Access::Anyone);
}

}  // namespace dusk::server
