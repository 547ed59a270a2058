/*
 * Moves chat messages between the open window, the game server and the voice service. A send first
 * fixes its destination from the window, then goes through the voice tool if that is usable, or as
 * a post to the game server. Sends through the tool leave their destination in a queue, from which
 * the service's callbacks take it back in order. Polls ask for what is newer than the window's
 * cursors and append the rows. Server replies look the window up again, since it may have closed
 * meanwhile. Queues, channel names and read marks live in the game context and so outlast a
 * window.
 */
#include "screens/chat/ChatHelper.h"

#include <fmt/ranges.h>

#include <fmt/format.h>

#include <deque>

#include "core/GameMgr.h"
#include "core/config/Configuration.h"
#include "core/config/Constant.h"
#include "core/native/YVTool.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "engine/base/Context.h"
#include "hub/scene/IndexState.h"
#include "player/PlayMgr.h"
#include "screens/chat/ChatLayer.h"

namespace dusk::ChatHelper {
namespace {

constexpr Seconds kPollDelay = 1;

// What this login has sent and not yet heard of. The service answers in the order of the calls.
struct Pending {
  std::deque<ChatDestination> sent;
  // Kept apart from the sends: a recording's destination is fixed when speaking begins, before
  // there is anything to send.
  std::deque<ChatDestination> recordings;
  std::vector<std::string> wildcards;
};

Pending& pending() { return gameContext().get<Pending>(); }

// Moves the front out before popping it; an empty queue yields nothing.
std::optional<ChatDestination> takeFirst(std::deque<ChatDestination>& queue) {
  if (queue.empty()) return std::nullopt;
  ChatDestination first = std::move(queue.front());
  queue.pop_front();
  return first;
}

// The read marks as the window raises them; the settings file has them once it closes.
struct ChatMarks {
  // Empty until first use, which differs from a loaded table without marks.
  std::optional<std::map<int, int>> marks;
};

// Reads the settings file once; from then on the copy in memory is the one that counts, and
// saveShowIds writes it back.
std::map<int, int>& marks() {
  auto& held = gameContext().get<ChatMarks>().marks;
  if (!held) held = FileHelper::getUserData().ChatNowMaxIdTable;
  return *held;
}

std::string playerName() { return Data::getInstance().getPlayerName(); }

// Where the window's next message goes. Nothing without a window.
std::optional<ChatDestination> destinationNow() {
  const ChatLayer* window = ChatLayer::open();
  if (!window) return std::nullopt;
  ChatDestination to{.channel = window->getNowChannel(),
                     .wildcard = window->getNowWildCard(),
                     .armyId = Data::getInstance().getUserData().ArmyId};
  // friendUid stays empty outside a private chat, and the senders below choose between partner and
  // channel by that.
  if (window->isFriend) {
    to.friendUid = window->FriendUId;
    to.friendVoiceUid = window->FriendYYUId;
  }
  return to;
}

YVTool* usableTool() { return isOpenTrue() ? nullptr : voiceTool(); }

// Called before the tool's own send, so the destination is queued by the time a result can arrive.
void sent(ChatDestination to) { pending().sent.push_back(std::move(to)); }

}  // namespace

void cpLogin() {
  // Asks voiceTool() and not usableTool(), which stays null as long as there is no voice user id.
  if (YVTool* tool = voiceTool()) {
    Data& data = Data::getInstance();
    tool->cpLogin(getYYUid(data.getUserData().UId), data.ServerList.Id, data.getPlayerName());
  }
}

VoiceAccountId getYYUid(std::optional<int> uid) {
  if (!uid || *uid == 0) return "";
  // With a status of 2 and user id 1005 the account is "2s1005".
  return fmt::format("{}s{}", static_cast<int>(Configuration::getInstance().HTTP_TYPE_STATUS), *uid);
}

bool isOpenTrue() { return !voiceTool() || !Data::getInstance().YYList.UId; }

std::optional<int> knownVoiceUid(std::optional<int> uid) {
  const auto& known = Data::getInstance().YYList.userList;
  const auto found = known.find(getYYUid(uid));
  // A missing id gives an empty account name, so it is ruled out here even if the table had such a
  // key.
  if (!uid || found == known.end()) return std::nullopt;
  return found->second;
}

void getYYInfo(std::optional<int> uid) {
  YVTool* tool = voiceTool();
  if (tool && uid && !knownVoiceUid(uid))
    tool->getCPUserInfo(Configuration::getInstance().build.YYAppId, getYYUid(uid));
}

void changeChannel(const std::vector<std::string>& wildcards) {
  // The names {"a", "b"} go out as "a/b".
  if (YVTool* tool = usableTool()) tool->changeChannel(fmt::format("{}", fmt::join(wildcards, "/")));
}

void getChannalHistoryData(ChatChannel channel, int count) {
  const auto& wildcards = keptWildCards();
  // Channels count from 1 and the names from 0, so World reads index 0. A channel of 0 would wrap
  // to a huge index, which the size test below turns away.
  const auto index = static_cast<std::size_t>(channel) - 1;
  YVTool* tool = usableTool();
  if (tool && index < wildcards.size()) tool->getChannalHistoryData(wildcards[index], count);
}

void sendText(const std::string& text) {
  const auto to = destinationNow();
  if (!to) return;
  YVTool* tool = usableTool();
  const PostChat post{.Ty = to->channel,
                      .ContentTy = ChatContentType::Text,
                      .Content = text,
                      .YYuid = Data::getInstance().YYList.UId};
  // Nothing is queued for a post: its own reply handler shows the message, and a queued entry
  // would be taken for the next voice result.
  if (!tool) return sendHttp(post, *to);
  if (to->friendUid) {
    // A private message goes to its partner alone: straight to the server while the partner's voice id is
    // still unknown, and never out to everyone by the private channel.
    const auto partner = knownVoiceUid(to->friendUid);
    if (!partner) return sendHttp(post, *to);
    sent(*to);
    return tool->sendFriendText(*partner, text, playerName());
  }
  sent(*to);
  tool->sendChannalText(to->wildcard, text, playerName());
}

void beginRecording() {
  if (auto to = destinationNow()) pending().recordings.push_back(std::move(*to));
}

void speechVoice(const std::string& path, int length) {
  if (YVTool* tool = usableTool()) tool->speechVoice(path, length, true);
}

// Example: speech "1/2", length 3500, voice id 77 and army 12 in the army's channel give
// "1／2/3500/77/12". Other channels end after the voice id, which is 0 when there is none.
VoiceMessageExt voiceExt(std::string speech, int length, const ChatDestination& to) {
  // A "/" of the speech would be taken for a separator.
  for (std::size_t slash; (slash = speech.find('/')) != std::string::npos;) speech.replace(slash, 1, "／");
  std::string ext = fmt::format("{}/{}/{}", speech, length, Data::getInstance().YYList.UId.value_or(0));
  if (to.channel == ChatChannel::Army) ext += fmt::format("/{}", to.armyId);
  return ext;
}

void sendVoice(const std::string& url, int length, const std::string& ext, const ChatDestination& to) {
  YVTool* tool = usableTool();
  if (!tool) return;
  if (to.friendUid) {
    const auto partner = knownVoiceUid(to.friendUid);
    // As with text, an unknown partner means a post to the server. The speech is cut out of ext as
    // the part before the first "/", which works because voiceExt has replaced any slash inside
    // the speech.
    if (!partner) {
      return sendHttp({.Ty = to.channel,
                       .ContentTy = ChatContentType::Voice,
                       .Content = url,
                       .YYcontent = ext.substr(0, ext.find('/')),
                       .YYlen = length,
                       .YYuid = Data::getInstance().YYList.UId},
                      to);
    }
    sent(to);
    return tool->sendFriendVoice(*partner, url, length, ext);
  }
  sent(to);
  tool->sendChannalVoice(to.wildcard, url, length, ext);
}

// The destination overrides the caller's fields: Ty is set from it, and in a private chat YYuid
// becomes the partner's voice id instead of the player's own.
void sendHttp(PostChat fields, const ChatDestination& to) {
  fields.Ty = to.channel;
  if (to.friendUid) {
    fields.SendUid = to.friendUid;
    fields.YYuid = to.friendVoiceUid;
  }
  socketInit::create(fields, [](const PostChat::Reply& reply) {
    ChatLayer* window = ChatLayer::open();
    if (!window || reply.List.empty()) return;
    const ChatMessageRecord& row = reply.List.front();
    // The poll's cursor stays where polls put it, so that nobody's message in between is skipped.
    if (const auto index = window->addData(row)) window->addListView(*index);
    // The typed text is cleared once the server has answered with it, so a post without such a
    // reply leaves it in the field. A voice message does not touch the draft.
    if (row.ContentTy == ChatContentType::Text) window->cleanText();
  });
}

void getChatList() {
  ChatLayer* window = ChatLayer::open();
  if (!window) return;
  // The window starts this table with all three channels, which the at() calls rely on.
  const auto& held = window->NowMaxIdTable;
  socketInit::create(
      GetChat{held.at(ChatChannel::World), held.at(ChatChannel::Army), held.at(ChatChannel::Private)},
      [](const GetChat::Reply& reply) {
        ChatLayer* window = ChatLayer::open();
        if (!window) return;
        for (const ChatMessageRecord& row : reply.List) {
          if (const auto index = window->addData(row)) window->addListView(*index);
          // Raised for rows the window already held too, such as the player's own posts; otherwise
          // each poll would fetch them again. Taking the maximum makes the order of the rows
          // irrelevant.
          int& newest = window->NowMaxIdTable[row.Ty];
          newest = std::max(newest, row.Id);
        }
      });
}

void WaitLoading() {
  ChatLayer* window = ChatLayer::open();
  if (!window) {
    // Without a window nothing is fetched; the state is set to 1, and opening the window sets it
    // back to 0.
    PlayMgr::getInstance().updateState({.ChatState = 1});
    IndexState::updateState();
    return;
  }
  // Calls during the delay share one poll: three at 0, 0.3 and 0.9 seconds lead to a single
  // request at 1 second.
  if (window->isWaitLoading) return;
  window->isWaitLoading = true;
  // The plain pointer can be captured because this timer ends with the window.
  window->later(kPollDelay, [window] {
    window->isWaitLoading = false;
    getChatList();
  });
}

// Content fills both text and url, and mType tells which of them applies. The other party depends
// on the side: if player 5 writes to 9, player 5 gets FriendUId 9 and player 9 gets 5. An own
// message without a recipient has no FriendUId.
ChatEntry parseData(const ChatMessageRecord& record) {
  const bool own = record.Uid == Data::getInstance().getUserData().UId;
  ChatEntry entry{.Id = record.Id,
                  .step = own ? 1 : 2,
                  .mType = record.ContentTy == ChatContentType::Text ? 2 : 1,
                  .msg = record.YYcontent,
                  .text = record.Content,
                  .url = record.Content,
                  .nickname = record.Name,
                  .UId = record.Uid,
                  .time = record.YYlen,
                  .slName = record.SendName,
                  .slUId = record.SendUid,
                  .YYUId = record.YYuid,
                  .PType = record.Ty,
                  .Capa = record.Capa,
                  .Level = record.Level};
  entry.name_sl = own ? entry.slName : entry.nickname;
  entry.FriendUId = own ? entry.slUId : std::optional(entry.UId);
  return entry;
}

// Written as it rises, so that a crash or a quit with the window open forgets nothing that was read.
void saveShowId(ChatChannel channel, int id) {
  const auto [found, isNew] = marks().try_emplace(static_cast<int>(channel), id);
  // With a mark of 40, id 38 returns here without touching the file, while 41 is stored and
  // written. A channel's first mark is always written.
  if (!isNew && found->second >= id) return;
  found->second = id;
  saveShowIds();
}

std::optional<int> shownMark(ChatChannel channel) {
  const auto found = marks().find(static_cast<int>(channel));
  return found == marks().end() ? std::nullopt : std::optional(found->second);
}

void saveShowIds() {
  if (!Data::getInstance().getUserData().UId) return;
  // Reads the settings afresh and replaces the marks alone, so that other settings keep their
  // present values.
  PlayerSettings settings = FileHelper::getUserData();
  settings.ChatNowMaxIdTable = marks();
  FileHelper::setUserData(settings);
}

// To be called once for each result, failures included; a skipped or doubled call would pair later
// results with the wrong destinations.
std::optional<ChatDestination> takeSent() { return takeFirst(pending().sent); }

std::optional<ChatDestination> takeRecording() { return takeFirst(pending().recordings); }

void keepWildCards(std::vector<std::string> wildcards) { pending().wildcards = std::move(wildcards); }

const std::vector<std::string>& keptWildCards() { return pending().wildcards; }

}  // namespace dusk::ChatHelper
