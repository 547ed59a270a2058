/*
 * Turns the voice service's results into the chat's next steps. A finished recording goes from
 * gVoiceRecordCallBack to speech recognition, and gVoiceSpeechCallBack then sends it with the
 * recognised text. Once the service reports a message of the player's own as sent, it is posted to
 * the game server, while other players' messages only trigger a reload. Between these steps
 * ChatHelper holds the recipient, which a callback must take before it can go on. Posting and
 * sending also need an open chat window.
 */
#include "screens/chat/NativeCallbacks.h"

#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/global/Text.h"
#include "core/state/Data.h"
#include "screens/chat/ChatHelper.h"
#include "screens/chat/ChatLayer.h"

namespace dusk::NativeCallbacks {
namespace {

constexpr Seconds kLoginRetry = 0.1;
constexpr Seconds kChannelLoginRetry = 1;
constexpr int kTextMessage = 2;
constexpr const char* kVoiceSendFailed = "语音发送失败";
constexpr const char* kTextSendFailed = "私聊消息发送失败";

std::vector<std::string> parts(const std::string& text) { return splitText(text, '/'); }

// Parts are numbered from 1, and a missing one gives an empty string: of "a/b", part 2 is "b" and
// part 3 is "".
std::string part(const std::string& text, std::size_t number) {
  const auto all = parts(text);
  return number <= all.size() ? all[number - 1] : "";
}

// What the server keeps of a message that the voice service carried.
PostChat postOf(int type, const std::string& text, const std::string& url, int length,
                const std::string& ext) {
  PostChat fields{.YYuid = Data::getInstance().YYList.UId};
  if (type == kTextMessage) {
    fields.ContentTy = ChatContentType::Text;
    fields.Content = text;
  } else {
    // Each type other than 2 is kept as voice. Content then holds the recording's address, and the
    // first part of `ext` goes into YYcontent.
    fields.ContentTy = ChatContentType::Voice;
    fields.Content = url;
    fields.YYcontent = part(ext, 1);
    fields.YYlen = length;
  }
  return fields;
}

}  // namespace

void cpLoginCallBack(int, const std::string&, int, const std::string&, int voiceUid, int result) {
  if (result == 0) {
    Data::getInstance().YYList.UId = voiceUid;
  } else if (ChatLayer* window = ChatLayer::open()) {
    // Another try needs an open window to carry the delay; without one, none is scheduled here.
    window->later(kLoginRetry, ChatHelper::cpLogin);
  }
}

void channelLoginCallBack(int result, const std::string&) {
  if (result == 0) return;
  // A failed channel login goes back to cpLogin, the start of the whole login, after a longer wait
  // than a failed cpLogin gets.
  if (ChatLayer* window = ChatLayer::open()) window->later(kChannelLoginRetry, ChatHelper::cpLogin);
}

void channelChangeCallBack(int result, const std::string& wildcards, const std::string&) {
  if (result != 0) return GameMgr::showAlertBar(Constant::ChatContent::channelSwitchFailed);
  // A window that opens later takes the list too: the login may come before any window.
  ChatHelper::keepWildCards(parts(wildcards));
  if (ChatLayer* window = ChatLayer::open()) window->seWildCard(parts(wildcards));
}

void gVoiceRecvText(int result, const std::string&, int type, const std::string&, const std::string& text,
                    const std::string& url, int length, const std::string& ext, int, const std::string&,
                    std::int64_t) {
  // Taken before any check, so a failed send or a closed window does not leave this recipient for
  // the next message's callback to pick up.
  const auto to = ChatHelper::takeSent();
  if (!to || !ChatLayer::open()) return;
  // A text that the service could not carry is still kept on the server.
  if (result != 0 && type != kTextMessage) return GameMgr::showAlertBar(kVoiceSendFailed);
  ChatHelper::sendHttp(postOf(type, text, url, length, ext), *to);
}

void gVoiceFriendSendRecv(int result, int, int type, const std::string&, std::int64_t,
                          const std::string& text, const std::string& url, int length,
                          const std::string& ext) {
  const auto to = ChatHelper::takeSent();
  if (!to || !ChatLayer::open()) return;
  // Unlike a channel text, a private text that failed is not posted to the server; the player is
  // told instead.
  if (result != 0) return GameMgr::showAlertBar(type == kTextMessage ? kTextSendFailed : kVoiceSendFailed);
  ChatHelper::sendHttp(postOf(type, text, url, length, ext), *to);
}

void gVoiceChannelRecv(const std::string&, int, const std::string&, const std::string& ext, int,
                       const std::string&, const std::string&, int, std::int64_t) {
  // The army id is the fourth part. With army 12, "a/b/c/12" reloads and "a/b/c/15" is ignored,
  // while "a/b/c" has no army part and always reloads.
  const auto all = parts(ext);
  // The army's channel carries the army's id: another army's message is not this player's.
  if (all.size() < 4 || all[3] == std::to_string(Data::getInstance().getUserData().ArmyId)) {
    ChatHelper::WaitLoading();
  }
}

void gVoiceFriendRecv(int, const std::string&, int, const std::string&, const std::string&, int,
                      const std::string&, int, std::int64_t, int) {
  ChatHelper::WaitLoading();
}

void gVoiceRecordCallBack(int length, const std::string& path, int) {
  if (length > 0) return ChatHelper::speechVoice(path, length);
  // Nothing usable was recorded, so the pending recipient is taken and dropped; no speech callback
  // will follow to take it.
  ChatHelper::takeRecording();
}

void gVoiceSpeechCallBack(int length, const std::string& url, int, const std::string&,
                          const std::string& text) {
  const auto to = ChatHelper::takeRecording();
  if (!to || !ChatLayer::open()) return;
  // Only a missing address stops the message. Empty recognised text does not, and the voice is
  // still sent.
  if (url.empty()) return GameMgr::showAlertBar(Constant::ChatContent::recognitionFailed);
  ChatHelper::sendVoice(url, length, ChatHelper::voiceExt(text, length, *to), *to);
}

void gVoiceOpenSpeechCallBack(int, int, const std::string&) {
  if (ChatLayer* window = ChatLayer::open()) window->resetOpendId();
  // Runs without a window too, because the chat may have been closed while the message was
  // playing.
  Data::getInstance().setAudioStatusVol();
}

// The chat has no use for these: it keeps the game server as its record, and polls it after every push.
void gVoiceHistoryChannelRecv(const std::vector<voice::Event>&) {}
void gVoiceYunNoticeRecv(int, int, int, int, int, std::int64_t) {}
void gVoiceAllCallBack(int) {}

void gVoiceGetUserInfoBack(int result, const std::string&, int voiceUid, const std::string&, int, int,
                           const std::string&, int, const std::string& account) {
  // A failed lookup is asked again next time.
  if (result == 0) Data::getInstance().YYList.userList[account] = voiceUid;
}

}  // namespace dusk::NativeCallbacks
