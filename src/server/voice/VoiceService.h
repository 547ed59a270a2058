#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "rules/protocol/VoiceWire.h"

namespace dusk::server {

// A player as the game server knows it.
struct VoiceMember {
  int uid = 0;
  int world = 0;
  std::string name;
  int army = 0;
};

// A message that the game server stored and that no client has carried to the others.
struct VoiceRelay {
  VoiceMember from;
  int channel = 1;
  int addressee = 0;  // of a private message
  std::string text;
};

// What the voice service asks of the game server.
struct VoiceDirectory {
  // The player whose game token this is, or nothing.
  std::function<std::optional<VoiceMember>(int uid, const std::string& token)> logIn;
  // Any player, or nothing for an id that is nobody's.
  std::function<std::optional<VoiceMember>(int uid)> find;
  // Those to carry, each once; none if empty.
  std::function<std::vector<VoiceRelay>()> relays;
};

// Carries chat between the players of a world: channels for the world and each army, messages from one
// player to another, and recordings, kept on disk and served to whoever is logged in. Nobody is logged in
// without the game's token, and what reaches a player waits in its queue until its client asks. Every
// operation is safe from any thread.
class VoiceService {
 public:
  VoiceService(std::filesystem::path folder, VoiceDirectory directory);

  voice::LoginAnswer login(const voice::LoginRequest& request);
  void logout(const voice::SessionRequest& request);
  voice::UserAnswer user(const voice::UserRequest& request);
  voice::Answer send(const voice::SendRequest& request);
  voice::EventsAnswer events(const voice::EventsRequest& request);
  voice::ChannelsAnswer channels(const voice::ChannelsRequest& request);
  voice::HistoryAnswer history(const voice::HistoryRequest& request);
  voice::UploadAnswer upload(const std::string& session, std::string_view recording);
  // The recording's bytes, or nothing.
  std::optional<std::string> recording(const voice::RecordingRequest& request);

  // The voice user id of a game user id.
  static int voiceUidOf(int uid);

 private:
  struct Session {
    VoiceMember member;
    std::deque<voice::Event> queue;
    int lastSeq = 0;
  };
  struct History {
    int lastSeq = 0;
    std::deque<voice::Event> events;
  };

  Session* sessionOf(const std::string& key);
  // Who holds the session, looked up under the lock; nothing for a session that is not there.
  std::optional<VoiceMember> memberOf(const std::string& key);
  static std::string wildcardOf(const VoiceMember& member, int channel);
  static bool speaksIn(const VoiceMember& member, const std::string& channel);
  void deliver(Session& to, voice::Event event);
  // To one player: into its session's queue, or kept until it logs in.
  void deliverAlone(int uid, const voice::Event& event);
  void remember(const voice::Event& event);
  void relay(const VoiceRelay& message);

  std::mutex m_mutex;
  std::filesystem::path m_folder;
  VoiceDirectory m_directory;
  std::map<std::string, Session> m_sessions;          // by session key
  std::map<int, std::deque<voice::Event>> m_offline;  // by game user id, for those without a session
  std::map<std::string, History> m_history;           // by channel wildcard
};

}  // namespace dusk::server
