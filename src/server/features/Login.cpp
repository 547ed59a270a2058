/*
 * Takes an account from its first contact to a running session in one world. getLoginInfo checks
 * the secret and answers a ticket, getServerList lists the worlds, and enterGame finds or creates
 * the character and issues the session token. The last two ask proof::admits about the call's
 * token, and without that proof getServerList hides the characters while enterGame refuses. The
 * slow hash is made ahead of the login's turn and handed over through call.ahead.
 */
#include "rules/protocol/commands/Login.h"

#include <algorithm>

#include "server/dispatch/Handlers.h"
#include "server/dispatch/Tokens.h"
#include "server/features/Features.h"
#include "server/model/BattleRecords.h"
#include "server/model/NewCharacter.h"
#include "server/model/Proof.h"
#include "server/storage/Store.h"
#include "server/world/Townsfolk.h"
#include "server/world/Worlds.h"

namespace dusk::server {
namespace {

constexpr int kNoticeId = 1;
constexpr const char* kNotice =
    "<orange>欢迎来到暮色防线！</orange></n>"
    "太阳落山之前，我们还有一座城市要守住。</n>"
    "<yellow>出击：</yellow>走进营地的传送门，挑选关卡。清光敌人后，别忘了走到出口。</n>"
    "<yellow>成长：</yellow>战利品都在背包里。换上更好的枪，再学几个技能。</n>"
    "<yellow>伙伴：</yellow>达到<green>12级</green>和<green>40级</green>时，会有新的伙伴加入。</n>"
    "祝你好运，幸存者。";

// What a phone sends before its platform login.
constexpr std::string_view kNoAccount = "-1";
constexpr std::size_t kLongestAccount = 128;

// Which world an account last entered.
struct LastVisit {
  static constexpr const char* kRecord = "visit";
  std::int64_t Time = 0;
  WIRE_FIELDS(Time)
};

// The length counts bytes and the limit is inclusive: 128 pass, 129 do not.
bool isAccount(const std::string& account) {
  return !account.empty() && account != kNoAccount && account.size() <= kLongestAccount;
}

// Whose characters are where is told only to the account itself: `proven` is false for anyone else.
ServerEntry entryOf(Call& call, const World& world, const std::string& account, bool proven) {
  // An unproven caller gets false here, the same answer as an account without a character, and the
  // store is not even asked.
  return {world.id, world.name, world.status, proven && call.store.findPlayer(account, world.id).has_value()};
}

// Both the step ahead and the handler ask this, so the handler looks for a hash exactly when one
// was made.
bool bringsSecret(const GetLoginInfo& request) { return isAccount(request.PTId) && !request.Tocken.empty(); }

// The secret's slow hash, before the login takes its turn.
proof::Hashed hashSecretAhead(const GetLoginInfo& request, const Peek& peek) {
  return bringsSecret(request) ? proof::hashAhead(peek, request.PTId, request.Tocken) : proof::Hashed{};
}

GetLoginInfo::Reply getLoginInfo(Call& call, const GetLoginInfo& request) {
  std::string ticket;
  if (bringsSecret(request))
    ticket = proof::check(call, request.PTId, request.Tocken, call.ahead<proof::Hashed>());
  const bool proven = !ticket.empty();
  // Worlds without a character count as time 0, and max_element keeps the first of equals. Visits
  // of 0, 500 and 300 choose the second world; an unproven account gets the first world of
  // kWorlds.
  const auto lastVisit = [&](const World& world) {
    const auto uid = proven ? call.store.findPlayer(request.PTId, world.id) : std::nullopt;
    return uid ? call.records().get<LastVisit>(*uid).Time : 0;
  };
  const World& latest = *std::ranges::max_element(kWorlds, {}, lastVisit);
  // A client that already names this notice id gets an empty text, so a changed notice reaches it
  // only under a new id.
  return {entryOf(call, latest, request.PTId, proven), kNoticeId, request.GxId == kNoticeId ? "" : kNotice,
          ticket};
}

GetServerList::Reply getServerList(Call& call, const GetServerList& request) {
  const bool proven = isAccount(request.PTId) && proof::admits(call, request.PTId, call.token);
  GetServerList::Reply reply;
  for (const World& world : kWorlds) reply.List.push_back(entryOf(call, world, request.PTId, proven));
  reply.Recommend = {reply.List.back()};
  return reply;
}

EnterGame::Reply enterGame(Call& call, const EnterGame& request) {
  require(std::ranges::count(kWorlds, call.world, &World::id) > 0);
  require(isAccount(request.PTId), ErrorCode::RegistrationFailed);
  require(proof::admits(call, request.PTId, call.token), ErrorCode::WrongProof);

  const auto existing = call.store.findPlayer(request.PTId, call.world);
  // This must precede call.uid(), call.record() and call.player() below, which speak for the
  // player set here. `existing` keeps the earlier state, so it still tells a new character from an
  // old one in the reply.
  call.actAs(existing ? *existing : createCharacter(call, request.PTId));
  call.record<LastVisit>().Time = call.now;
  settleArmyBonus(call, call.uid());

  const Player player = call.player();
  EnterGameReply reply{.IfNewUser = {!existing},
                       .GuideIds = player.character().GuideIds,
                       .User = asPatch(player.user()),
                       .Pack = player.packRows(),
                       .Task = player.character().Tasks,
                       .Token = newToken(),
                       .Passerbys = passersBy(call),
                       .ServerTime = call.now};
  for (const auto& [id, row] : player.heroTable()) reply.Heros.push_back(row);
  // The store gets only the digest; the plain token leaves in the reply.
  call.store.setTokenHash(call.uid(), digest(reply.Token), call.wallTime);
  // A new session is in no battle.
  call.record<LastBattle>().Running = false;
  return reply;
}

}  // namespace

void addLoginFeature(Handlers& handlers) {
  handlers.add(getLoginInfo, hashSecretAhead, Access::Anyone);
  handlers.add(getServerList, Access::Anyone);
  handlers.add(enterGame, Access::Anyone);
}

}  // namespace dusk::server
