#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/protocol/VoiceWire.h"

// What the voice service calls back, by name, with its arguments in order, on the main thread. Those that
// the chat does not read are named for what the service puts there.
namespace dusk::NativeCallbacks {

void cpLoginCallBack(int appId, const std::string& account, int serverId, const std::string& name,
                     int voiceUid, int result);
void channelLoginCallBack(int result, const std::string& note);
void channelChangeCallBack(int result, const std::string& wildcards, const std::string& note);

// The player's own channel message has been sent; `type` 2 is a text.
void gVoiceRecvText(int result, const std::string& wildcard, int type, const std::string& name,
                    const std::string& text, const std::string& url, int length, const std::string& ext,
                    int voiceUid, const std::string& note, std::int64_t time);
// The player's own private message has been sent.
void gVoiceFriendSendRecv(int result, int friendUid, int type, const std::string& name, std::int64_t time,
                          const std::string& text, const std::string& url, int length,
                          const std::string& ext);

// Another player's message has arrived.
void gVoiceChannelRecv(const std::string& wildcard, int fromUid, const std::string& name,
                       const std::string& ext, int type, const std::string& text, const std::string& url,
                       int length, std::int64_t time);
void gVoiceFriendRecv(int fromUid, const std::string& name, int type, const std::string& text,
                      const std::string& url, int length, const std::string& ext, int toUid,
                      std::int64_t time, int unread);

void gVoiceRecordCallBack(int length, const std::string& path, int result);
void gVoiceSpeechCallBack(int length, const std::string& url, int result, const std::string& note,
                          const std::string& text);
// A playback has ended.
void gVoiceOpenSpeechCallBack(int result, int index, const std::string& url);
// The latest messages of a channel, oldest first, as `getChannalHistoryData` asked.
void gVoiceHistoryChannelRecv(const std::vector<voice::Event>& messages);
// Messages to the player alone came while it was away: they follow as pushes.
void gVoiceYunNoticeRecv(int voiceUid, int kind, int firstId, int lastId, int unread, std::int64_t time);
// The service has ended the player's voice login: `result` 0 for a logout, else it was ended elsewhere.
void gVoiceAllCallBack(int result);
void gVoiceGetUserInfoBack(int result, const std::string& note, int voiceUid, const std::string& name,
                           int serverId, int appId, const std::string& nickname, int level,
                           const std::string& account);

}  // namespace dusk::NativeCallbacks
