#include "server/voice/VoiceService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ranges>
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
// Beyond so many sessions, one ends for each new one; as many players may have messages waiting.
constexpr std::size_t kSessionsMost = 4096;
constexpr std::size_t kOfflineMost = 50;  // for one player; the oldest go first
constexpr std::size_t kHistoryMost = 50;  // of each channel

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
  // One session a player: a new login ends the one before, and takes over what waited there for it alone,
  // as a client that went away without logging out had not fetched it.
  std::deque<voice::Event> waiting;
  std::erase_if(m_sessions, [&](const auto& entry) {
    if (entry.second.member.uid != member->uid) return false;
    for (const voice::Event& event : entry.second.queue) {
      if (event.channel.empty()) waiting.push_back(event);
    }
    return true;
  });
  if (const auto kept = m_offline.find(member->uid); kept != m_offline.end()) {
    std::ranges::move(kept->second, std::back_inserter(waiting));
    m_offline.erase(kept);
  }
  const std::string key = newToken();
  Session& session = m_sessions[key] = Session{*member};
  for (voice::Event& event : waiting) deliver(session, std::move(event));

  voice::OfflineNotice offline;
  if (!session.queue.empty()) {
    offline = {.first = session.queue.front().seq,
               .last = session.queue.back().seq,
               .unread = static_cast<int>(session.queue.size())};
  }
  return {.voiceUid = voiceUidOf(member->uid),
          .session = key,
          .wildcards =
              fmt::format("{}/{}/{}", wildcardOf(*member, 1), wildcardOf(*member, 2), wildcardOf(*member, 3)),
          .offline = offline};
}

void VoiceService::logout(const voice::SessionRequest& request) {
  const std::scoped_lock lock(m_mutex);
  m_sessions.erase(request.session);
}

VoiceService::Session* VoiceService::sessionOf(const std::string& key) {
  const auto found = m_sessions.find(key);
  return found == m_sessions.end() ? nullptr : &found->second;
}

std::optional<VoiceMember> VoiceService::memberOf(const std::string& key) {
  const std::scoped_lock lock(m_mutex);
  const Session* session = sessionOf(key);
  return session ? std::optional(session->member) : std::nullopt;
}

voice::UserAnswer VoiceService::user(const voice::UserRequest& request) {
  const auto asker = memberOf(request.session);
  if (!asker) return {.result = Result::NotLoggedIn};
  const auto uid = uidOfAccount(request.account);
  const auto member = uid ? m_directory.find(*uid) : std::nullopt;
  if (!member || member->world != asker->world) return {.result = Result::Refused};
  return {.voiceUid = voiceUidOf(member->uid)};
}

bool VoiceService::speaksIn(const VoiceMember& member, const std::string& channel) {
  return !channel.empty() && (channel == wildcardOf(member, 1) || channel == wildcardOf(member, 2));
}

void VoiceService::deliver(Session& to, voice::Event event) {
  event.seq = ++to.lastSeq;
  to.queue.push_back(std::move(event));
  if (to.queue.size() > kQueueMost) to.queue.pop_front();
}

void VoiceService::deliverAlone(int uid, const voice::Event& event) {
  for (auto& [key, session] : m_sessions) {
    if (session.member.uid == uid) return deliver(session, event);
  }
  auto kept = m_offline.find(uid);
  if (kept == m_offline.end()) {
    if (m_offline.size() >= kSessionsMost) m_offline.erase(m_offline.begin());
    kept = m_offline.try_emplace(uid).first;
  }
  kept->second.push_back(event);
  if (kept->second.size() > kOfflineMost) kept->second.pop_front();
}

void VoiceService::remember(const voice::Event& event) {
  History& history = m_history[event.channel];
  voice::Event kept = event;
  kept.seq = ++history.lastSeq;
  history.events.push_back(std::move(kept));
  if (history.events.size() > kHistoryMost) history.events.pop_front();
}

voice::Answer VoiceService::send(const voice::SendRequest& request) {
  // Whoever a message to one player is for, it must be somebody; asked before the lock, as `user` is.
  std::optional<VoiceMember> addressee;
  if (request.friendUid > kVoiceUidBase) addressee = m_directory.find(request.friendUid - kVoiceUidBase);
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
    // To one player: whoever it is, so long as it is of the sender's world, online or not.
    if (!addressee || addressee->world != from.world) return {Result::Refused};
    event.channel.clear();
    deliverAlone(addressee->uid, event);
    return {};
  }
  // A player speaks only in its own world's and army's channels; the private one carries nothing to many.
  if (!speaksIn(from, request.channel)) return {Result::Refused};
  remember(event);
  for (auto& [key, session] : m_sessions) {
    if (&session != sender && speaksIn(session.member, request.channel)) deliver(session, event);
  }
  return {};
}

void VoiceService::relay(const VoiceRelay& message) {
  const VoiceMember& from = message.from;
  voice::Event event{.fromUid = voiceUidOf(from.uid), .name = from.name, .text = message.text};
  if (message.channel == 3) {
    if (message.addressee != from.uid) deliverAlone(message.addressee, event);
    return;
  }
  if (message.channel != 1 && message.channel != 2) return;
  event.channel = wildcardOf(from, message.channel);
  if (event.channel.empty()) return;  // the army's, of a player without one
  remember(event);
  for (auto& [key, session] : m_sessions) {
    if (session.member.uid != from.uid && speaksIn(session.member, event.channel)) deliver(session, event);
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

voice::ChannelsAnswer VoiceService::channels(const voice::ChannelsRequest& request) {
  const auto asker = memberOf(request.session);
  if (!asker) return {.result = Result::NotLoggedIn};
  // The player as the game knows it now: it may have joined or left an army since it logged in.
  const auto now = m_directory.find(asker->uid);
  const std::scoped_lock lock(m_mutex);
  Session* session = sessionOf(request.session);
  if (!session) return {.result = Result::NotLoggedIn};
  if (!now || now->world != session->member.world) return {.result = Result::Refused};
  session->member = *now;
  const std::string held[] = {wildcardOf(*now, 1), wildcardOf(*now, 2), wildcardOf(*now, 3)};
  for (const auto part : std::views::split(request.wildcards, '/')) {
    const std::string_view asked(part.begin(), part.end());
    if (!asked.empty() && std::ranges::find(held, asked) == std::end(held))
      return {.result = Result::Refused};
  }
  return {.wildcards = fmt::format("{}/{}/{}", held[0], held[1], held[2])};
}

voice::HistoryAnswer VoiceService::history(const voice::HistoryRequest& request) {
  const std::scoped_lock lock(m_mutex);
  const Session* session = sessionOf(request.session);
  if (!session) return {.result = Result::NotLoggedIn};
  if (!speaksIn(session->member, request.channel) || request.count <= 0) return {.result = Result::Refused};
  voice::HistoryAnswer answer;
  const auto found = m_history.find(request.channel);
  if (found == m_history.end()) return answer;
  const auto& events = found->second.events;
  const std::size_t count = std::min(events.size(), static_cast<std::size_t>(request.count));
  answer.events.assign(events.end() - static_cast<std::ptrdiff_t>(count), events.end());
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
  if (!memberOf(request.session)) return std::nullopt;
  if (!voice::isRecordingUrl(request.url)) return std::nullopt;
  std::ifstream file(m_folder / request.url.substr(4), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace dusk::server
