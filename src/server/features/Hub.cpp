#include <spdlog/spdlog.h>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/HubRecords.h"
#include "server/model/Strength.h"
#include "server/model/Titles.h"
#include "server/world/FirstToReach.h"
#include "server/world/PostOffice.h"
#include "server/world/TownRecords.h"

namespace dusk::server {
namespace {

// The ticker shows these after every login. Their ids count from 1.
constexpr std::array kNotices{
    "欢迎回到<orange>暮色防线</orange>！街道尽头的<yellow>传送门</yellow>通往前线。",
    "出击之前，别忘了在<yellow>背包</yellow>里换上<green>更好的装备</green>。",
};

// The server reckons power itself, from what the player wears; what the client reports is only compared.
void comparePower(Call& call, const SyncHub& report) {
  const Strength strength = strengthOf(call.player(), call.tables);
  if (report.Capa != strength.capa || report.Hp != strength.hp) {
    spdlog::info("server: player {} reports power {} and life {}; the server reckons {} and {}", call.uid(),
                 report.Capa, report.Hp, strength.capa, strength.hp);
  }
}

// What lights the red dots. A feature that has one sets its flag here.
NoticeStates noticeStates(Call& call) {
  NoticeStates states;
  // The hub would not announce a title before the titles screen opens.
  if (call.player().hasOpened(OPEN_LEVEL_TAG::TITLE)) {
    announceNewTitle(call);
    states.NewTitle = std::exchange(call.record<HubNews>().NewTitle, 0);
  }
  addDailyNotices(call, states);
  states.MailState = std::ranges::any_of(call.record<Mailbox>().Mails,
                                         [](const StoredMail& mail) { return mail.Mail.Stat != 1; });
  states.FriendReq = !call.record<Friendships>().Requests.empty();
  addChatNews(call, states);
  addArmyNotices(call, states);
  addArenaNotices(call, states);
  return states;
}

SyncHub::Reply syncHub(Call& call, const SyncHub& report) {
  comparePower(call, report);
  // A player who has reached a goal enters its board at his next hub sync.
  noteReached(call, call.uid());

  // Every flag goes, zeros too, because the client merges them. Only it knows which chat it has read.
  SyncHub::Reply reply;
  wire::merge(reply, noticeStates(call));
  reply.ChatState.reset();
  wire::merge(reply, call.player().balances());
  reply.Achieve = std::exchange(call.record<HubNews>().Achieve, {});
  for (int id = 1; const char* text : kNotices) {
    if (id > report.GgId) reply.GgList.push_back({id, text});
    ++id;
  }
  return reply;
}

}  // namespace

void addHubFeature(Handlers& handlers) { handlers.add(syncHub); }

}  // namespace dusk::server
