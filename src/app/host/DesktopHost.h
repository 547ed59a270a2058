#pragma once

#include "core/native/NativeHost.h"
#include "engine/base/Signal.h"

namespace dusk {

class HttpTransport;

// Stands in for a phone's application. Its account service and its payment are sheets that say they are
// simulated: any account id logs in, and paying costs nothing. Its payment plays the provider too: once the
// player pays, it tells the server so, signed with the provider's key, and only then tells the game.
class DesktopHost final : public NativeHost, public Tracked {
 public:
  DesktopHost();
  ~DesktopHost() override;

  // The server's command address, beside which the provider's path lies, and the key that it expects.
  void setPaymentProvider(const std::string& apiUrl, const std::string& key);

  // With the order's id, once the server has credited it.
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
  void settle(const std::string& orderId, int price);
  void endPayment(bool paid, const std::string& refusal = {});

  std::optional<std::string> m_account;
  std::string m_paymentUrl;
  std::string m_providerKey;
  std::unique_ptr<HttpTransport> m_transport;
};

}  // namespace dusk
