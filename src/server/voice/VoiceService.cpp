#include "server/voice/VoiceService.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "rules/protocol/wire/Value.h"
#include "server/dispatch/Tokens.h"

namespace dusk::server {
namespace {

using voice::Result;

// Voice user ids are the game's, moved out of their range so that neither is taken for the other.
constexpr int kVoiceUidBase = 50'000'000;
// A client that stops asking loses the oldest of what waits for it.
constexpr std::size_t kQueueMost = 200;
constexpr std::size_t kTextMost = 600;
constexpr std::size_t kExtMost = 400;
constexpr int kLongestRecording = 60'000;
// Beyond so many sessions, one ends for each new one.
constexpr std::size_t kSessionsMost = 4096;

// "1s123" and "2s123" are both user 123: the digit names the kind of server the client believes it is on.
std::optional<int> uidOfAccount(std::string_view account) {
  const std::size_t letter = account.find('s');
  if (letter == std::string_view::npos || letter == 0) return std::nullopt;
  const auto uid = wire::parseInteger(account.substr(letter + 1));
  if (!uid || *uid <= 0 || *uid > std::numeric_limits<int>::max()) return std::nullopt;
  if (!wire::parseInteger(account.substr(0, letter))) return std::nullopt;
  return static_cast<int>(*uid);
}

// A WAVE file, as the clients write them.
bool looksLikeRecording(std::string_view bytes) {
  constexpr std::size_t kHeader = 44;
  return bytes.size() > kHeader && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

}  // namespace

VoiceService::VoiceService(std::filesystem::path folder, VoiceDirectory directory)
    : m_folder(std::move(folder)), m_directory(std::move(directory)) {
  std::filesystem::create_directories(m_folder);
}

int VoiceService::voiceUidOf(int uid) { return kVoiceUidBase + uid; }

std::string VoiceService::wildcardOf(const VoiceMember& member, int channel) {
  switch (channel) {
    case 1: return fmt::format("w{}", member.world);
    case 2: return member.army != 0 ? fmt::format("a{}.{}", member.world, member.army) : "";
    default: return fmt::format("p{}", member.world);
  }
}

voice::LoginAnswer VoiceService::login(const voice::LoginRequest& request) {
  const auto uid = uidOfAccount(request.account);
  const auto member = uid ? m_directory.logIn(*uid, request.token) : std::nullopt;
  if (!member || member->world != request.server) return {.result = Result::Refused};

  const std::scoped_lock lock(m_mutex);
  if (m_sessions.size() >= kSessionsMost) m_sessions.erase(m_sessions.begin());
  // One session a player: a new login ends the one before.
  std::erase_if(m_sessions, [&](const auto& entry) { return entry.second.member.uid == member->uid; });
  const std::string key = newToken();
  m_sessions[key] = Session{*member};
  return {.voiceUid = voiceUidOf(member->uid),
          .session = key,
          .wildcards = fmt::format("{}/{}/{}", wildcardOf(*member, 1), wildcardOf(*member, 2),
                                   wildcardOf(*member, 3))};
}

void VoiceService::logout(const voice::SessionRequest& request) {
  const std::scoped_lock lock(m_mutex);
  m_sessions.erase(request.session);
}

VoiceService::Session* VoiceService::sessionOf(const std::string& key) {
  const auto found = m_sessions.find(key);
  return found == m_sessions.end() ? nullptr : &found->second;
}

voice::UserAnswer VoiceService::user(const voice::UserRequest& request) {
  int world = 0;
  {
    const std::scoped_lock lock(m_mutex);
    const Session* session = sessionOf(request.session);
    if (!session) return {.result = Result::NotLoggedIn};
    world = session->member.world;
  }
  const auto uid = uidOfAccount(request.account);
  const auto member = uid ? m_directory.find(*uid) : std::nullopt;
  if (!member || member->world != world) return {.result = Result::Refused};
  return {.voiceUid = voiceUidOf(member->uid)};
}

void VoiceService::deliver(Session& to, voice::Event event) {
  event.seq = ++to.lastSeq;
  to.queue.push_back(std::move(event));
  if (to.queue.size() > kQueueMost) to.queue.pop_front();
}

voice::Answer VoiceService::send(const voice::SendRequest& request) {
  const std::scoped_lock lock(m_mutex);
  Session* sender = sessionOf(request.session);
  if (!sender) return {Result::NotLoggedIn};
  const bool voice = request.type == voice::MessageType::Voice;
  if (request.text.size() > kTextMost || request.ext.size() > kExtMost) return {Result::Refused};
  if (voice && (!voice::isRecordingUrl(request.url) || !exists(m_folder / request.url.substr(4)) ||
                request.length <= 0 || request.length > kLongestRecording)) {
    return {Result::Refused};
  }
  const VoiceMember& from = sender->member;
  voice::Event event{.channel = request.channel,
                     .fromUid = voiceUidOf(from.uid),
                     .name = from.name,
                     .type = request.type,
                     .text = request.text,
                     .url = voice ? request.url : "",
                     .length = voice ? request.length : 0,
                     .ext = request.ext};

  if (request.friendUid != 0) {
    // To one player: whoever it is, so long as it is of the sender's world.
    event.channel.clear();
    for (auto& [key, session] : m_sessions) {
      if (voiceUidOf(session.member.uid) == request.friendUid && session.member.world == from.world) {
        deliver(session, event);
      }
    }
    return {};
  }
  // A player speaks only in its own world's and army's channels; the private one carries nothing to many.
  if (request.channel.empty() ||
      (request.channel != wildcardOf(from, 1) && request.channel != wildcardOf(from, 2))) {
    return {Result::Refused};
  }
  for (auto& [key, session] : m_sessions) {
    const VoiceMember& member = session.member;
    if (&session == sender || member.world != from.world) continue;
    if (request.channel == wildcardOf(member, 1) || request.channel == wildcardOf(member, 2)) {
      deliver(session, event);
    }
  }
  return {};
}

void VoiceService::relay(const VoiceRelay& message) {
  const VoiceMember& from = message.from;
  voice::Event event{.fromUid = voiceUidOf(from.uid), .name = from.name, .text = message.text};
  for (auto& [key, session] : m_sessions) {
    const VoiceMember& member = session.member;
    if (member.world != from.world || member.uid == from.uid) continue;
    if (message.channel == 3) {
      if (member.uid == message.addressee) deliver(session, event);
    } else if (message.channel == 1 || (message.channel == 2 && member.army == from.army && from.army != 0)) {
      event.channel = wildcardOf(from, message.channel);
      deliver(session, event);
    }
  }
}

voice::EventsAnswer VoiceService::events(const voice::EventsRequest& request) {
  const std::vector<VoiceRelay> relays =
      m_directory.relays ? m_directory.relays() : std::vector<VoiceRelay>{};
  const std::scoped_lock lock(m_mutex);
  for (const VoiceRelay& message : relays) relay(message);
  Session* session = sessionOf(request.session);
  if (!session) return {.result = Result::NotLoggedIn};
  voice::EventsAnswer answer;
  for (const voice::Event& event : session->queue) {
    if (event.seq > request.after) answer.events.push_back(event);
  }
  // What the client has seen can go.
  while (!session->queue.empty() && session->queue.front().seq <= request.after) session->queue.pop_front();
  return answer;
}

voice::UploadAnswer VoiceService::upload(const std::string& session, std::string_view recording) {
  {
    const std::scoped_lock lock(m_mutex);
    if (!sessionOf(session)) return {.result = Result::NotLoggedIn};
  }
  if (!looksLikeRecording(recording)) return {.result = Result::Refused};
  const std::string id = newToken();
  std::ofstream(m_folder / id, std::ios::binary).write(recording.data(), std::ssize(recording));
  // There is no recogniser of Chinese speech to be had, so the text stays empty.
  return {.url = "rec/" + id};
}

std::optional<std::string> VoiceService::recording(const voice::RecordingRequest& request) {
  {
    const std::scoped_lock lock(m_mutex);
    if (!sessionOf(request.session)) return std::nullopt;
  }
  if (!voice::isRecordingUrl(request.url)) return std::nullopt;
  std::ifstream file(m_folder / request.url.substr(4), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace dusk::server
