#include "rules/protocol/commands/Chat.h"

#include <algorithm>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/HubRecords.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"
#include "server/world/Scheduler.h"

namespace dusk::server {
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

ChatReader readerOf(Call& call) { return {call.world, call.uid(), call.player().user().ArmyId}; }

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
    const int after = std::max(0, newestIn(held, channel));
    for (const StoredChat& row : call.store.chatMessages(reader, static_cast<int>(channel), after,
                                                         after == 0 ? kFirstLook : kPollMost)) {
      ChatMessageRecord& message =
          reply.List.emplace_back(wire::decode<ChatMessageRecord>(wire::Value::parse(row.json)));
      message.Id = static_cast<int>(row.id);
    }
  }
  std::ranges::sort(reply.List, {}, &ChatMessageRecord::Id);
  return reply;
}

void requireFit(const PostChat& request) {
  const bool voice = request.ContentTy == ChatContentType::Voice;
  require(!request.Content.empty() && request.Content.size() <= (voice ? kLongestAddress : kLongestText),
          ErrorCode::ChatUnfit);
  require(request.ContentTy == ChatContentType::Text || voice, ErrorCode::BadParameters);
  if (voice) {
    require(request.YYlen.value_or(0) > 0 && *request.YYlen <= kLongestRecording, ErrorCode::ChatUnfit);
    require(request.YYcontent.value_or("").size() <= kLongestText, ErrorCode::ChatUnfit);
  }
}

PostChat::Reply postChat(Call& call, const PostChat& request) {
  requireFit(request);
  const UserRecord& sender = call.player().user();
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
    case ChatChannel::World: break;
    case ChatChannel::Army:
      require(sender.ArmyId != 0, ErrorCode::ChatNeedsArmy);
      audience.army = sender.ArmyId;
      break;
    case ChatChannel::Private: {
      const int addressee = request.SendUid.value_or(0);
      require(addressee != 0 && addressee != call.uid(), ErrorCode::ChatNoAddressee);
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

// --- What the seeded players say. No client of theirs tells the others, so the voice service does.

constexpr const char* kWorldLines[] = {"东门那边僵尸又多了，有人一起去吗？",
                                       "刚刷到一把紫色狙击枪，手感不错！",
                                       "求组队打世界首领，今晚八点见。",
                                       "新人报到，请多关照！",
                                       "有没有人知道零件怎么合成？",
                                       "天快黑了，大家守好防线。",
                                       "竞技场今天好难打啊……",
                                       "军火库今天出货了，快去看看。",
                                       "谁有多余的花？送我一朵呗~",
                                       "今天的签到奖励领了吗？",
                                       "加油，再撑过一个晚上！",
                                       "僵尸王的弱点是头，记住了。"};
constexpr const char* kArmyLines[] = {"军队捐赠别忘了，大家一起升级！", "今晚军团战，全员集合！",
                                      "新来的兄弟欢迎加入！", "城门口集合，我来带路。"};
constexpr const char* kAnswers[] = {"你好呀！",       "收到，一会儿见。",
                                    "哈哈，好的。",   "我在打关卡，等下聊。",
                                    "要一起组队吗？", "谢谢，你也加油！"};
constexpr int kMostUnread = 20;

// What a seeded player has read of the private messages to it.
struct ChatReading {
  static constexpr const char* kRecord = "chatReading";
  int LastRead = 0;
  WIRE_FIELDS(LastRead)
};

template <std::size_t N>
const char* anyOf(Bot& bot, const char* const (&lines)[N]) {
  return lines[bot.roll(0, static_cast<int>(N) - 1)];
}

void say(Bot& bot, const PostChat& post) {
  const auto stored = bot.send(post);
  if (!stored.List.empty()) bot.call.store.relayChat(stored.List.front().Id);
}

void chatInTheWorld(Bot& bot) { say(bot, {.Ty = ChatChannel::World, .Content = anyOf(bot, kWorldLines)}); }

void chatInTheArmy(Bot& bot) {
  if (bot.player().user().ArmyId == 0) return;
  say(bot, {.Ty = ChatChannel::Army, .Content = anyOf(bot, kArmyLines)});
}

// Most private messages get an answer, to whoever wrote last.
void answerPrivately(Bot& bot) {
  int& lastRead = bot.call.record<ChatReading>().LastRead;
  std::optional<int> writer;
  for (const StoredChat& row : bot.call.store.chatMessages(
           readerOf(bot.call), static_cast<int>(ChatChannel::Private), lastRead, kMostUnread)) {
    lastRead = std::max(lastRead, static_cast<int>(row.id));
    const auto message = wire::decode<ChatMessageRecord>(wire::Value::parse(row.json));
    if (message.Uid != bot.uid()) writer = message.Uid;
  }
  if (writer && bot.roll(1, 3) > 1) {
    say(bot, {.Ty = ChatChannel::Private, .Content = anyOf(bot, kAnswers), .SendUid = writer});
  }
}

}  // namespace

void addChatNews(Call& call, NoticeStates& states) {
  const ChatReader reader = readerOf(call);
  states.ChatWid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::World)));
  states.ChatAid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::Army)));
  states.ChatUid = static_cast<int>(call.store.newestChat(reader, static_cast<int>(ChatChannel::Private)));
}

void addChatFeature(Handlers& handlers) {
  handlers.add(getChat);
  handlers.add(postChat);
  handlers.addBehaviour({.name = "chat in the world", .act = chatInTheWorld});
  handlers.addBehaviour({.name = "chat in the army", .act = chatInTheArmy});
  handlers.addBehaviour(
      {.name = "answer private messages", .kind = Behaviour::Kind::Reaction, .act = answerPrivately});
}

}  // namespace dusk::server
