#pragma once

#include "core/native/NativeHost.h"
#include "engine/base/Signal.h"

namespace dusk {

// Stands in for a phone's application. Its account service and its payment are sheets that say they are
// simulated: any account id logs in, and paying costs nothing.
class DesktopHost final : public NativeHost, public Tracked {
 public:
  // With the order's id, before the game hears of the payment: what a real provider would tell the server.
  Signal<const std::string&> orderPaid;

  void hostRestartApp() override;
  std::string getMacId() override;
  std::string getDeviceModel() override;
  void showExitPrompt() override;
  std::string onUserButtonClicked() override;
  void onLoginButtonClicked() override;
  void onPayButtonClicked(int price, const std::string& serverId, const std::string& goods,
                          const std::string& orderId) override;
  void openOAuthSheet(const std::string& appId, OAuthCallback callback) override;

 private:
  std::string loginReport() const;

  std::optional<std::string> m_account;
};

}  // namespace dusk
