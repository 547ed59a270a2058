#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dusk {

// What the platform's sign-in sheet answers.
struct OAuthAccount {
  std::string uid;
  std::string accesstoken;
  std::string username;
};

// The application around the game. A call that fails throws. The host answers through HostCallbacks.h.
class NativeHost {
 public:
  virtual ~NativeHost() = default;

  // Runs `startGameScript` again, soon, in this process.
  virtual void hostRestartApp() = 0;

  // --- Android
  virtual std::string getMacId() = 0;
  virtual std::string getDeviceModel() = 0;
  virtual void showExitPrompt() = 0;
  // A report of who is logged in.
  virtual std::string onUserButtonClicked() = 0;
  virtual void onLoginButtonClicked() = 0;
  virtual void onPayButtonClicked(int price, const std::string& serverId, const std::string& goods,
                                  const std::string& orderId) = 0;

  // --- iOS. The callback gets nothing if the player closes the sheet.
  using OAuthCallback = std::function<void(const std::optional<OAuthAccount>&)>;
  virtual void openOAuthSheet(const std::string& appId, OAuthCallback callback) = 0;
};

// The host must outlive the game.
void setNativeHost(NativeHost& host);
// Throws if none was set.
NativeHost& nativeHost();

}  // namespace dusk
