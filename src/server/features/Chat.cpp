/*
 * Serves two chat requests, reading and posting, and reports the newest message id of each channel
 * for the notices. Both reading and the notices ask the store through the same reader, made from
 * the caller's world, uid and current army. A post is checked first, then addressed by its
 * channel, and stored last, so a refusal at any step leaves no message behind. Questions and
 * private messages also nudge a player, which is how the seeded players come to answer.
 */
#include "rules/protocol/commands/Chat.h"

#include <algorithm>
#include <string_view>

#include "server/dispatch/Handlers.h"
#include "server/features/ChatRules.h"
#include "server/features/Features.h"
#include "server/model/HubRecords.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace chatRules;
namespace {

// A first look at the chat brings this many of each channel; a later poll brings the rest, up to the second.
constexpr int kFirstLook = 50;
constexpr int kPollMost = 200;
constexpr std::size_t kLongestText = 300;  // bytes: a hundred Chinese characters
constexpr std::size_t kLongestAddress = 200;
constexpr int kLongestRecording = 60'000;  // milliseconds
// How long a seeded player takes to read a private message, in seconds.
constexpr int kSoonest = 20;
constexpr int kLatest = 90;

// Gives a reference into the request, so the caller needs a copy it may change. A channel outside
// the three throws, as there is no field to refer to.
int& newestIn(GetChat& held, ChatChannel channel) {
  switch (channel) {
    case ChatChannel::World: return held.WchatId;
    case ChatChannel::Army: return held.AchatId;
    case ChatChannel::Private: return held.UchatId;
  }
  throw std::logic_error("no such channel");
}

constexpr ChatChannel kChannels[] = {ChatChannel::World, ChatChannel::Army, ChatChannel::Private};

GetChat::Reply getChat(Call& call, const GetChat& request) {
  GetChat held = request;
  const ChatReader reader = readerOf(call);
  GetChat::Reply reply;
  for (const ChatChannel channel : kChannels) {
    // Zero or a negative id counts as a first look. With 120 held for the world and 0 for the
    // army, the world is asked for up to 200 messages after 120 and the army for up to 50.
    const int after = std::max(0, newestIn(held, channel));
    for (const StoredChat& row : call.store.chatMessages(reader, static_cast<int>(channel), after,
                                                         after == 0 ? kFirstLook : kPollMost)) {
      ChatMessageRecord& message =
          reply.List.emplace_back(wire::decode<ChatMessageRecord>(wire::Value::parse(row.json)));
      // The stored text was encoded before the message had its id, so the row's id has to be put
      // in here.
      message.Id = static_cast<int>(row.id);
    }
  }
  // The rows were gathered channel by channel; sorting by id merges them, so world 7 and 9 with
  // army 8 come out as 7, 8, 9.
  std::ranges::sort(reply.List, {}, &ChatMessageRecord::Id);
  return reply;
}

void requireFit(const PostChat& request) {
  const bool voice = request.ContentTy == ChatContentType::Voice;
  // Sizes count bytes, and both limits are inclusive. A voice message carries an address here, so
  // the shorter limit applies; its transcript is held to the text limit below.
  require(!request.Content.empty() && request.Content.size() <= (voice ? kLongestAddress : kLongestText),
          ErrorCode::ChatUnfit);
  require(request.ContentTy == ChatContentType::Text || voice, ErrorCode::BadParameters);
  if (voice) {
    // A missing length counts as 0 and is refused before the dereference; postChat relies on this
    // when it reads the length unchecked.
    require(request.YYlen.value_or(0) > 0 && *request.YYlen <= kLongestRecording, ErrorCode::ChatUnfit);
    require(request.YYcontent.value_or("").size() <= kLongestText, ErrorCode::ChatUnfit);
  }
}

// Somebody of the town reads a question put to the world soon, and may answer it.
void letSomebodyRead(Call& call) {
  const std::vector<int> others = call.store.rivals(call.world);
  // The draw below needs at least one entry, since its upper end is the size less one.
  if (others.empty()) return;
  town::nudge(call, others[call.roll(0, static_cast<int>(others.size()) - 1)], call.roll(kSoonest, kLatest));
}

// A seeded mate of the army reads a real player's question soon; an army of real players only is left alone.
// A seeded player's question waits for his mates' own turns.
void letAnArmyMateRead(Call& call) {
  const Army* army = town::armyOf(call, call.uid());
  const std::vector<int> seeded = call.store.rivals(call.world);
  if (!army || std::ranges::count(seeded, call.uid()) > 0) return;
  std::vector<int> mates;
  for (const ArmyMember& member : army->Members) {
    if (member.Uid != call.uid() && std::ranges::count(seeded, member.Uid) > 0) mates.push_back(member.Uid);
  }
  if (mates.empty()) return;
  town::nudge(call, mates[call.roll(0, static_cast<int>(mates.size()) - 1)], call.roll(kSoonest, kLatest));
}

PostChat::Reply postChat(Call& call, const PostChat& request) {
  requireFit(request);
  const UserRecord& sender = call.player().user();
  // Name, level and strength are copied into the message, so readers see them as they were when it
  // was posted.
  ChatMessageRecord message{.Uid = call.uid(),
                            .Name = sender.Name,
                            .Level = sender.Lv,
                            .Capa = strengthOf(call.player(), call.tables).capa,
                            .Ty = request.Ty,
                            .ContentTy = request.ContentTy,
                            .Content = request.Content,
                            .YYuid = request.YYuid};
  if (request.ContentTy == ChatContentType::Voice) {
    message.YYcontent = request.YYcontent.value_or("");
    message.YYlen = *request.YYlen;
  }
  ChatAudience audience{.world = call.world, .channel = static_cast<int>(request.Ty), .sender = call.uid()};
  switch (request.Ty) {
    case ChatChannel::World:
      // Only text is tested, so a recording's address that happens to end in a question mark
      // nudges nobody.
      if (request.ContentTy == ChatContentType::Text && isQuestion(request.Content)) letSomebodyRead(call);
      break;
    case ChatChannel::Army:
      require(sender.ArmyId != 0, ErrorCode::ChatNeedsArmy);
      audience.army = sender.ArmyId;
      if (request.ContentTy == ChatContentType::Text && isQuestion(request.Content)) letAnArmyMateRead(call);
      break;
    case ChatChannel::Private: {
      const int addressee = request.SendUid.value_or(0);
      require(addressee != 0 && addressee != call.uid(), ErrorCode::ChatNoAddressee);
      // Checked before the addressee's name is looked up; a player of another world gets the same
      // refusal as a missing addressee.
      require(call.store.worldOf(addressee) == call.world, ErrorCode::ChatNoAddressee);
      audience.addressee = addressee;
      message.SendUid = addressee;
      message.SendName = call.player(addressee).user().Name;
      // A seeded player reads it soon; a real one is never nudged.
      town::nudge(call, addressee, call.roll(kSoonest, kLatest));
      break;
    }
    default: throw Refusal{ErrorCode::BadParameters};
  }
  message.Id = static_cast<int>(call.store.addChatMessage(audience, wire::encode(message).dump()));
  return {{message}};
}

}  // namespace

namespace chatRules {

ChatReader readerOf(Call& call) { return {call.world, call.uid(), call.player().user().ArmyId}; }

// Looks at the very end only: "Ready?" is a question, "Ready? " with a trailing space is not. The
// seeded players use the same test to find open questions, so a change here alters both whom a
// post nudges and what gets answered.
bool isQuestion(std::string_view text) {
  return text.ends_with("？") || text.ends_with("?") || text.ends_with("吗");
}

}  // namespace chatRules

void addChatNews(Call& call, NoticeStates& states) {
  const ChatReader reader = readerOf(call);
  states.ChatWid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::World)));
  states.ChatAid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::Army)));
  states.ChatUid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::Private)));
}

void addChatFeature(Handlers& handlers) {
  handlers.add(getChat);
  handlers.add(postChat);
  addChatBots(handlers);
}

}  // namespace dusk::server
