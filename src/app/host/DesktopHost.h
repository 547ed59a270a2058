#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/host/AccountKeys.h"
#include "core/native/NativeHost.h"
#include "engine/base/Clock.h"
#include "engine/base/Signal.h"

namespace dusk {

class HttpTransport;

// How the host proves the player's accounts.
struct AccountProof {
  std::filesystem::path dataDir;  // where the secrets are kept
  std::string server;             // the address of another server; "" for the game's own
  // Gives an account its secret on the game's own server.
  std::function<void(const std::string& account, const std::string& secret)> enroll;
};

// Stands in for a phone's application. Its account service and its payment are sheets that say they are
// simulated: an account is made on its first login, and paying costs nothing. The game's own server knows
// its accounts by secrets that the host makes and keeps; another server asks for a password. Its payment
// plays the provider too: once the player pays, it tells the server so, signed with the provider's key, and
// only then tells the game.
class DesktopHost final : public NativeHost, public Tracked {
 public:
  DesktopHost();
  ~DesktopHost() override;

  // How long, in real time, a payment waits for the provider's answer before the sheet says it failed.
  static constexpr Seconds kNoticeTimeout = 10;

  // The server's command address, beside which the provider's path lies, the key that it expects, and how
  // long to wait for its answer.
  void setPaymentProvider(const std::string& apiUrl, const std::string& key,
                          Seconds patience = kNoticeTimeout);

  void setProof(AccountProof proof);
  // What proves `account` to the server: made and kept for the game's own, kept or "" for another.
  std::string secretFor(const std::string& account);
  // For another server: asks for the desktop account's password, and then starts the game again with it.
  void askForPassword();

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

  void askForAccount(std::function<void(const std::optional<std::string>& account)> done);
  void setDesktopLogin(const std::string& account, const std::string& secret);

  std::optional<std::string> m_account;
  std::string m_secret;
  AccountProof m_proof;
  std::unique_ptr<AccountKeys> m_keys;
  std::string m_paymentUrl;
  std::string m_providerKey;
  std::unique_ptr<HttpTransport> m_transport;
  Seconds m_noticePatience = kNoticeTimeout;
};

}  // namespace dusk
