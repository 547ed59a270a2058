#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/commands/Chat.h"

namespace dusk {

// A player's account at the voice service: the server kind's digit, "s" and the game's user id.
using VoiceAccountId = std::string;
// What goes with a recording: its recognised text, its length and the sender's voice user id, joined by "/",
// and in the army's channel the army's id.
using VoiceMessageExt = std::string;

// A message as the chat window holds it.
struct ChatEntry {
  int Id = 0;
  int step = 2;     // 1 the player's own, 2 another's
  int mType = 2;    // 2 text, 1 voice
  std::string msg;  // a recording's recognised text
  std::string text;
  std::string url;
  std::string nickname;
  int UId = 0;
  int time = 0;  // a recording's length in milliseconds
  std::string slName;
  std::optional<int> slUId;
  std::optional<int> YYUId;
  ChatChannel PType = ChatChannel::World;
  std::int64_t Capa = 0;
  int Level = 0;
  std::string name_sl;           // the other party's name
  std::optional<int> FriendUId;  // and id

  bool isOwn() const { return step == 1; }
  bool isVoice() const { return mType == 1; }
};

// Where a message goes, taken when the player sends it, so that whatever the window does meanwhile cannot
// send it elsewhere.
struct ChatDestination {
  ChatChannel channel = ChatChannel::World;
  std::optional<int> friendUid;       // in private mode
  std::optional<int> friendVoiceUid;  // posted with a private message
  std::string wildcard;               // the channel's at the voice service
  int armyId = 0;
};

// The chat's transport: posting and polling on the game server, and sending through the voice service when
// there is one and the player is logged in to it. The open window is `ChatLayer::open()`.
namespace ChatHelper {

void cpLogin();
// The player's account at the voice service; empty for no id.
VoiceAccountId getYYUid(std::optional<int> uid);
// True when the voice service cannot be used: there is no binding, or no voice login yet.
bool isOpenTrue();
// Asks the service for another player's voice user id, unless it is known.
void getYYInfo(std::optional<int> uid);
// A channel switch and a channel's latest messages at the voice service. The window needs neither: the game
// server keeps every message, and the login names the channels.
void changeChannel(const std::vector<std::string>& wildcards);
void getChannalHistoryData(ChatChannel channel, int count);
// The partner's voice user id, once known.
std::optional<int> knownVoiceUid(std::optional<int> uid);

// The window has checked the channel and the text.
void sendText(const std::string& text);
// A recording of the window's begins: where it goes is taken now.
void beginRecording();
void speechVoice(const std::string& path, int length);
void sendVoice(const std::string& url, int length, const std::string& ext, const ChatDestination& to);
void sendHttp(PostChat fields, const ChatDestination& to);
void getChatList();
void WaitLoading();

ChatEntry parseData(const ChatMessageRecord& record);
// Raises the player's read mark of a channel; it never falls.
void saveShowId(ChatChannel channel, int id);
// The read mark, or nothing while the channel has none.
std::optional<int> shownMark(ChatChannel channel);
// Writes the read marks into the settings file.
void saveShowIds();

// --- For the callbacks of the voice service
// The destination of the oldest send that awaits its result, or of the oldest recording.
std::optional<ChatDestination> takeSent();
std::optional<ChatDestination> takeRecording();
// The text to be sent with a recording: speech, length and voice user id, and the army in its channel.
VoiceMessageExt voiceExt(std::string speech, int length, const ChatDestination& to);
// The last channel list that the service gave; a window opened later takes it.
void keepWildCards(std::vector<std::string> wildcards);
const std::vector<std::string>& keptWildCards();

}  // namespace ChatHelper
}  // namespace dusk
