#pragma once

#include <string>

namespace dusk {

// The voice chat's client: login, channels, texts and recordings between the players of a world. It answers
// later, on the main thread and in the order of the calls, through the functions of the chat's
// NativeCallbacks. A build may have none, and chat then runs on the game server alone.
class YVTool {
 public:
  virtual ~YVTool() = default;

  // Prepares the service and the folder that recordings go to.
  virtual void initSDK(int appId, const std::string& folder, bool test) = 0;
  // With the player's voice account, the server's id and the player's name.
  virtual void cpLogin(const std::string& account, int serverId, const std::string& name) = 0;
  virtual void cpLogout() = 0;
  // Asks for the voice user id of another player's account.
  virtual void getCPUserInfo(int appId, const std::string& account) = 0;
  // Asks to be in these channels, wildcards joined by "/"; the answer is a new channel list.
  virtual void changeChannel(const std::string& wildcards) = 0;
  // Asks for the latest messages of one of the player's channels.
  virtual void getChannalHistoryData(const std::string& wildcard, int count) = 0;

  virtual void sendChannalText(const std::string& wildcard, const std::string& text,
                               const std::string& name) = 0;
  virtual void sendFriendText(int voiceUid, const std::string& text, const std::string& name) = 0;
  virtual void sendChannalVoice(const std::string& wildcard, const std::string& url, int length,
                                const std::string& ext) = 0;
  virtual void sendFriendVoice(int voiceUid, const std::string& url, int length, const std::string& ext) = 0;

  // Records from the default capture device until `stopRecord`.
  virtual void startRecord(const std::string& path, int channel) = 0;
  virtual void stopRecord() = 0;
  // Uploads a recording and recognises its speech.
  virtual void speechVoice(const std::string& path, int length, bool upload) = 0;
  // Plays a recording that the service issued; `index` comes back when it ends.
  virtual void playRecord(const std::string& url, int index) = 0;
  virtual void stopPlay() = 0;
};

// The binding that the host offers, or null when it has none.
YVTool* voiceTool();
// The host must outlive the game; null takes the binding away.
void setVoiceTool(YVTool* tool);

}  // namespace dusk
