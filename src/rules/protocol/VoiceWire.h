#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/protocol/wire/Fields.h"

// What the voice service and its client binding say to each other. Each request is a POST to the service's
// address followed by the operation's name, with a JSON body; an upload's body is the recording itself.
namespace dusk::voice {

// Beside the game's "/api/".
inline constexpr std::string_view kPath = "/voice/";

enum class Result { Ok = 0, NotLoggedIn = 1, Refused = 2 };
enum class MessageType { Voice = 1, Text = 2 };

// An account is the server kind's digit, "s" and the game's user id; the game's token proves it.
struct LoginRequest {
  std::string account;
  int server = 0;
  std::string name;
  std::string token;
  WIRE_FIELDS(account, server, name, token)
};

// The messages to this player alone that came while no client of its was asking: they wait in its queue.
struct OfflineNotice {
  int first = 0;  // the seq of the first and of the last
  int last = 0;
  int unread = 0;
  WIRE_FIELDS(first, last, unread)
};

struct LoginAnswer {
  Result result = Result::Ok;
  int voiceUid = 0;
  std::string session;
  std::string wildcards;  // world, army and private, joined by "/"; the army's is empty without one
  OfflineNotice offline;
  WIRE_FIELDS(result, voiceUid, session, wildcards, offline)
};

struct SessionRequest {
  std::string session;
  WIRE_FIELDS(session)
};

struct UserRequest {
  std::string session;
  std::string account;
  WIRE_FIELDS(session, account)
};

struct UserAnswer {
  Result result = Result::Ok;
  int voiceUid = 0;
  WIRE_FIELDS(result, voiceUid)
};

// To a channel by its wildcard, or to one player by voice user id.
struct SendRequest {
  std::string session;
  std::string channel;
  int friendUid = 0;
  MessageType type = MessageType::Text;
  std::string text;
  std::string url;
  int length = 0;  // milliseconds
  std::string ext;
  WIRE_FIELDS(session, channel, friendUid, type, text, url, length, ext)
};

struct Answer {
  Result result = Result::Ok;
  WIRE_FIELDS(result)
};

// Something that reached this player.
struct Event {
  int seq = 0;
  std::string channel;  // empty for a message to this player alone
  int fromUid = 0;
  std::string name;
  MessageType type = MessageType::Text;
  std::string text;
  std::string url;
  int length = 0;
  std::string ext;
  WIRE_FIELDS(seq, channel, fromUid, name, type, text, url, length, ext)
};

struct EventsRequest {
  std::string session;
  int after = 0;  // the last seq received
  WIRE_FIELDS(session, after)
};

struct EventsAnswer {
  Result result = Result::Ok;
  std::vector<Event> events;
  WIRE_FIELDS(result, events)
};

// Asks to be in these channels (wildcards joined by "/", as the login names them). The answer names the
// channels the player is in now, which an army joined or left since the login changes.
struct ChannelsRequest {
  std::string session;
  std::string wildcards;
  WIRE_FIELDS(session, wildcards)
};

struct ChannelsAnswer {
  Result result = Result::Ok;
  std::string wildcards;
  WIRE_FIELDS(result, wildcards)
};

// The latest messages of a channel that the player is in, oldest first.
struct HistoryRequest {
  std::string session;
  std::string channel;
  int count = 0;
  WIRE_FIELDS(session, channel, count)
};

struct HistoryAnswer {
  Result result = Result::Ok;
  std::vector<Event> events;
  WIRE_FIELDS(result, events)
};

// Uploads go to "upload/" followed by the session.
struct UploadAnswer {
  Result result = Result::Ok;
  std::string url;   // "rec/" and the recording's id: what the others may play
  std::string text;  // the recognised speech
  WIRE_FIELDS(result, url, text)
};

struct RecordingRequest {
  std::string session;
  std::string url;
  WIRE_FIELDS(session, url)
};

// Only addresses of this form are the service's: "rec/" and 32 hexadecimal digits.
bool isRecordingUrl(std::string_view url);

}  // namespace dusk::voice
