// What the seeded players say in the chat. No client of theirs tells the others, so the voice service does.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/protocol/commands/Chat.h"
#include "server/dispatch/Handlers.h"
#include "server/features/ChatRules.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"

namespace dusk::server {
using namespace chatRules;
namespace {

// Beside whatever else he does, an online player has a word for the world in one turn of five.
constexpr int kWorldChatPercent = 20;
// And as often a word for his army, so an army talks as much as it has members online.
constexpr int kArmyChatPercent = 20;

// What a player says of his day in the world's channel. {0} is his level.
constexpr const char* kWorldLines[] = {"东门那边僵尸又多了，有人一起去吗？",
                                       "刚刷到一把紫色狙击枪，手感不错！",
                                       "求组队打世界首领，今晚六点见。",
                                       "新人报到，请多关照！",
                                       "有没有人知道零件怎么合成？",
                                       "天快黑了，大家守好防线。",
                                       "竞技场今天好难打啊……",
                                       "军火库今天出货了，快去看看。",
                                       "谁有多余的花？送我一朵呗~",
                                       "今天的签到奖励领了吗？",
                                       "加油，再撑过一个晚上！",
                                       "僵尸王的弱点是头，记住了。",
                                       "{0}级了，下一章的怪血好厚。",
                                       "终于{0}级了！",
                                       "{0}级卡关中，有大佬指点一下吗？",
                                       "强转石不够用，大家都去哪刷的？",
                                       "空投银币那个任务，点屏幕也能打，别忘了。",
                                       "陨石任务躲得我手都酸了。",
                                       "坚守基地那关，守住门口就行。",
                                       "今天竞技场连胜三场，舒服。",
                                       "有军队收人吗？每天都在线。",
                                       "训练营有教官带吗？",
                                       "开了三个装备箱，全是蓝的……",
                                       "狂暴技能没子弹的时候真好用。",
                                       "刚被精英怪秒了，装备得升级了。",
                                       "晚上好，兄弟们！",
                                       "早啊，今天也来打僵尸。",
                                       "第一次打过炼狱模式，激动！",
                                       "谁知道载具怎么强化最划算？",
                                       "伙伴的装备别忘了穿，我刚发现。"};
// What a player answers a question about, found by its words. A question of none of them gets a plain word.
struct Topic {
  std::array<std::string_view, 3> words;
  std::array<const char*, 3> answers;
};
const Topic kTopics[] = {
    {{"零件"}, {"零件合成一下，战力能涨不少。", "在零件界面点一键合成就行。", "拆解多余的枪能出零件。"}},
    {{"载具"}, {"积分商店能换载具。", "载具先升级再强化，强化要血石。", "积云石留着升载具。"}},
    {{"强转石", "银币"}, {"商城用银币就能买。", "清剿任务送不少。", "关卡里也会掉。"}},
    {{"装备", "箱"}, {"军火库开装备箱试试。", "寻宝任务送装备箱。", "擒王任务掉的装备不错。"}},
    {{"军队", "收人"}, {"军队列表里挑个人多的申请。", "军队那边申请一下就行。", "进了军队每天能领奖励。"}},
    {{"教官", "训练营", "徒弟"},
     {"训练营里找50级以上的申请就行。", "训练营的教官都挺好说话的。", "教官带着升级快。"}},
    {{"花"}, {"加好友，每天互送。", "我送你一朵！", "好友多了花就多。"}},
    {{"签到"}, {"领了，今天送的不错。", "还没，马上去。", "领了领了。"}},
    {{"一起", "组队", "切磋"}, {"可以一起，加我好友。", "算我一个！", "等我打完这关。"}},
    {{"怎么打", "卡关", "指点"},
     {"先把武器强化上去，再打就轻松了。", "多刷几次任务，升一级再去。", "多爆头，伤害高很多。"}},
    {{"军城"}, {"军城十点开，一直打到半夜。", "每天十点以后就能打军城。", "军城白天就开了，晚上人多。"}},
    {{"首领"},
     {"首领出来了我在军队里喊一声。", "打首领人多才好打，叫上大家。", "首领的时间在活动里能看到。"}},
    {{"捐"}, {"每天都捐一点，军队升级快。", "捐金币贡献多一些。", "我今天捐过了，你也捐吧。"}},
};
constexpr const char* kPlainAnswers[] = {"同问！", "我也想知道。", "这个我也不太清楚……"};

// What a member says to his army: greetings, a call to the cities or the boss, the donations.
constexpr const char* kArmyLines[] = {"军队捐赠别忘了，大家一起升级！", "今晚军团战，全员集合！",
                                      "新来的兄弟欢迎加入！",           "城门口集合，我来带路。",
                                      "今天捐了银币，大家也捐一点吧。", "谁还没领军队每日奖励？",
                                      "兄弟们好，今天也一起加油！",     "晚上好，军队的各位！",
                                      "军城开打了，有空的都来！",       "世界首领快刷了，一起去打吗？",
                                      "刚捐了金币，军队离升级不远了。", "军城那边人手不够，来帮个忙。",
                                      "打首领记得带够子弹。",           "有人一起打军城吗？",
                                      "军队升级了，谢谢大家的捐赠！",   "我先下了，明天见兄弟们。"};
constexpr const char* kAnswers[] = {"你好呀！",       "收到，一会儿见。",
                                    "哈哈，好的。",   "我在打关卡，等下聊。",
                                    "要一起组队吗？", "谢谢，你也加油！"};
constexpr int kMostUnread = 20;
// A player does not say again what the channel has just shown, his own words or another's.
constexpr int kRecentLines = 12;
// An army's channel is slower, so its members keep fewer lines in mind; fewer than they have to say.
constexpr int kArmyRecentLines = 6;
static_assert(std::size(kArmyLines) > kArmyRecentLines);
// A question in the world gets a word from one in two of those who come by while it is among the latest.
constexpr int kAnswerOneIn = 2;
constexpr int kTriesForSomethingNew = 3;

// What a seeded player has read of the private messages to it.
struct ChatReading {
  static constexpr const char* kRecord = "chatReading";
  int LastRead = 0;
  WIRE_FIELDS(LastRead)
};

template <class Lines>
const char* anyOf(Bot& bot, const Lines& lines) {
  return std::data(lines)[bot.roll(0, static_cast<int>(std::size(lines)) - 1)];
}

// "@asker " and an answer that fits the question.
std::string answerTo(Bot& bot, const ChatMessageRecord& asked) {
  for (const Topic& topic : kTopics) {
    const auto mentions = [&](std::string_view word) {
      return !word.empty() && asked.Content.find(word) != std::string::npos;
    };
    if (std::ranges::any_of(topic.words, mentions))
      return fmt::format("@{} {}", asked.Name, anyOf(bot, topic.answers));
  }
  return fmt::format("@{} {}", asked.Name, anyOf(bot, kPlainAnswers));
}

void say(Bot& bot, const PostChat& post) {
  const auto stored = bot.send(post);
  if (!stored.List.empty()) bot.call.store.relayChat(stored.List.front().Id);
}

// The latest messages of a channel that the player reads, the newest last.
std::vector<ChatMessageRecord> lastIn(Bot& bot, ChatChannel shown) {
  const ChatReader reader = readerOf(bot.call);
  const auto channel = static_cast<int>(shown);
  std::vector<ChatMessageRecord> lines;
  // Ids rise across the channels, so the busy world's latest lie among the latest ids of all; an army's
  // channel is slow, and its own latest are looked up as they are.
  const bool world = shown == ChatChannel::World;
  const std::int64_t after =
      world ? std::max<std::int64_t>(0, bot.call.store.newestChat(reader, channel) - 4 * kRecentLines) : 0;
  const int most = world ? 4 * kRecentLines : kArmyRecentLines;
  for (const StoredChat& row : bot.call.store.chatMessages(reader, channel, after, most))
    lines.push_back(wire::decode<ChatMessageRecord>(wire::Value::parse(row.json)));
  if (lines.size() > kRecentLines) lines.erase(lines.begin(), lines.end() - kRecentLines);
  return lines;
}

// Whether the channel has shown the text among its latest messages.
bool saidLately(const std::vector<ChatMessageRecord>& recent, std::string_view text) {
  return std::ranges::any_of(recent, [&](const ChatMessageRecord& said) { return said.Content == text; });
}

// The latest question that somebody else put to the channel and nobody has answered since.
const ChatMessageRecord* openQuestion(Bot& bot, const std::vector<ChatMessageRecord>& recent) {
  for (auto asked = recent.rbegin(); asked != recent.rend(); ++asked) {
    const std::string answer = "@" + asked->Name;
    const bool answered = std::any_of(recent.rbegin(), asked, [&](const ChatMessageRecord& later) {
      return later.Content.starts_with(answer);
    });
    if (answered) return nullptr;
    if (asked->Uid != bot.uid() && isQuestion(asked->Content)) return &*asked;
  }
  return nullptr;
}

// Answers a question put to the world now and then, or says something of his own that the channel has not
// just shown.
void chatInTheWorld(Bot& bot) {
  const std::vector<ChatMessageRecord> recent = lastIn(bot, ChatChannel::World);
  std::string line;
  if (const ChatMessageRecord* asked = openQuestion(bot, recent); asked && bot.roll(1, kAnswerOneIn) == 1) {
    line = answerTo(bot, *asked);
  } else {
    for (int tries = 0; tries < kTriesForSomethingNew && (line.empty() || saidLately(recent, line)); ++tries)
      line = fmt::format(fmt::runtime(anyOf(bot, kWorldLines)), bot.player().user().Lv);
  }
  say(bot, {.Ty = ChatChannel::World, .Content = line});
}

// Nudged, or online for another reason, a player who sees a question that nobody has answered answers it.
void answerInTheWorld(Bot& bot) {
  const std::vector<ChatMessageRecord> recent = lastIn(bot, ChatChannel::World);
  if (const ChatMessageRecord* asked = openQuestion(bot, recent))
    say(bot, {.Ty = ChatChannel::World, .Content = answerTo(bot, *asked)});
}

// Answers a mate's open question, or says a word of his own that the channel has not just shown. One draw
// either way, whatever the channel holds.
void chatInTheArmy(Bot& bot) {
  if (bot.player().user().ArmyId == 0) return;
  const std::vector<ChatMessageRecord> recent = lastIn(bot, ChatChannel::Army);
  std::string line;
  if (const ChatMessageRecord* asked = openQuestion(bot, recent)) {
    line = answerTo(bot, *asked);
  } else {
    // The next line on from the drawn one that the channel has not shown lately.
    auto pick = static_cast<std::size_t>(bot.roll(0, static_cast<int>(std::size(kArmyLines)) - 1));
    while (saidLately(recent, kArmyLines[pick])) pick = (pick + 1) % std::size(kArmyLines);
    line = kArmyLines[pick];
  }
  say(bot, {.Ty = ChatChannel::Army, .Content = line});
}

// Nudged, a member who sees a question that no mate has answered answers it.
void answerInTheArmy(Bot& bot) {
  if (bot.player().user().ArmyId == 0) return;
  const std::vector<ChatMessageRecord> recent = lastIn(bot, ChatChannel::Army);
  if (const ChatMessageRecord* asked = openQuestion(bot, recent))
    say(bot, {.Ty = ChatChannel::Army, .Content = answerTo(bot, *asked)});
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

void addChatBots(Handlers& handlers) {
  // A busy street talks: a word every few minutes in the evening, and more when somebody asks.
  handlers.addBehaviour({.name = "chat in the world", .act = chatInTheWorld});
  handlers.addBehaviour({.name = "a word in the world between deeds",
                         .kind = Behaviour::Kind::Aside,
                         .weight = kWorldChatPercent,
                         .act = chatInTheWorld});
  handlers.addBehaviour({.name = "chat in the army", .act = chatInTheArmy});
  // After the word in the world, so that the world's chatter draws what it drew before the army spoke.
  handlers.addBehaviour({.name = "a word in the army between deeds",
                         .kind = Behaviour::Kind::Aside,
                         .weight = kArmyChatPercent,
                         .act = chatInTheArmy});
  handlers.addBehaviour(
      {.name = "answer private messages", .kind = Behaviour::Kind::Reaction, .act = answerPrivately});
  handlers.addBehaviour(
      {.name = "answer in the world", .kind = Behaviour::Kind::Reaction, .act = answerInTheWorld});
  handlers.addBehaviour(
      {.name = "answer in the army", .kind = Behaviour::Kind::Reaction, .act = answerInTheArmy});
}

}  // namespace dusk::server
