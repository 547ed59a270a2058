#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/host/voice/Microphone.h"
#include "core/native/YVTool.h"
#include "engine/base/Handle.h"
#include "engine/net/CurlTransport.h"

namespace dusk {

// The desktop's voice chat: it speaks to the voice service beside the game server, one request at a time so
// that its answers keep the order of the calls, asks a few times a second what has reached the player, and
// records and plays voices through SDL. Every answer is a call of the chat's NativeCallbacks.
class VoiceBinding final : public YVTool, public Tracked {
 public:
  // How long the game waits for an answer of the service.
  static constexpr Seconds kTimeout = 10;

  // `gameServer` gives the game server's address, which ends in "/api/"; the service is beside it. A transfer
  // waits `patience` of real time for its answer.
  explicit VoiceBinding(std::function<std::string()> gameServer, Seconds patience = kTimeout);
  ~VoiceBinding() override;

  void initSDK(int appId, const std::string& folder, bool test) override;
  void cpLogin(const std::string& account, int serverId, const std::string& name) override;
  void cpLogout() override;
  void getCPUserInfo(int appId, const std::string& account) override;
  void changeChannel(const std::string& wildcards) override;
  void getChannalHistoryData(const std::string& wildcard, int count) override;
  void sendChannalText(const std::string& wildcard, const std::string& text,
                       const std::string& name) override;
  void sendFriendText(int voiceUid, const std::string& text, const std::string& name) override;
  void sendChannalVoice(const std::string& wildcard, const std::string& url, int length,
                        const std::string& ext) override;
  void sendFriendVoice(int voiceUid, const std::string& url, int length, const std::string& ext) override;
  void startRecord(const std::string& path, int channel) override;
  void stopRecord() override;
  void speechVoice(const std::string& path, int length, bool upload) override;
  void playRecord(const std::string& url, int index) override;
  void stopPlay() override;

  // The recordings that came from the service and began to play, and whether one plays now.
  int recordingsPlayed() const { return m_played; }
  bool isPlaying() const { return m_playback.has_value(); }
  // The latest callbacks made, oldest first: each one's name, and its result or count where it has one.
  const std::deque<std::string>& callbacksMade() const { return m_made; }

 private:
  using Done = std::function<void(int status, const std::string& body)>;
  struct Request {
    std::string operation;
    std::string body;
    Done done;
  };
  struct Playback {
    int index = 0;
    std::string url;
    double endsAt = 0;
  };

  void ask(std::string operation, std::string body, Done done);
  void next();
  void tick(double elapsed);
  void pollEvents();
  void endPlayback(int result);
  void made(std::string callback);

  std::function<std::string()> m_gameServer;
  Seconds m_patience;
  CurlTransport m_transport;
  std::deque<Request> m_requests;
  bool m_asking = false;
  std::optional<Tracked> m_ticker;
  std::vector<std::function<void()>> m_deferred;
  double m_clock = 0;  // of the game, since the binding began
  double m_lastPoll = 0;

  int m_appId = 0;
  std::string m_session;
  std::string m_name;
  int m_voiceUid = 0;
  int m_lastSeq = 0;
  bool m_pollPending = false;

  Microphone m_microphone;
  std::optional<std::string> m_recordPath;
  double m_recordStarted = 0;
  std::optional<Playback> m_playback;
  int m_played = 0;
  std::deque<std::string> m_made;
};

}  // namespace dusk
