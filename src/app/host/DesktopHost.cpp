/*
 * Plays the part of a phone platform's login and payment services on the desktop. Requests from
 * the game open a sheet, and the player's answer comes back later through a callback, which ends
 * in one of the host callbacks or in a restart of the game script. Login answers leave their
 * account and secret in members from which the login report is built. Payments go to the server as
 * signed notices, and its reply decides what the game is told. The callbacks hold a Handle to the
 * host and do nothing if it has gone by then.
 */
#include "app/host/DesktopHost.h"

#include <fmt/format.h>

#include "app/host/HostSheet.h"
#include "core/MainScene.h"
#include "core/config/Configuration.h"
#include "core/native/HostCallbacks.h"
#include "core/state/Data.h"
#include "engine/net/CurlTransport.h"
#include "engine/scene/Director.h"
#include "player/DataJsonHelper.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/PaymentNotice.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

constexpr const char* kLoginTitle = "平台账号登录";

}  // namespace

DesktopHost::DesktopHost() = default;
DesktopHost::~DesktopHost() = default;

// Must be called before a secret is looked up or a password asked for, because the key store does
// not exist until then.
void DesktopHost::setProof(AccountProof proof) {
  m_proof = std::move(proof);
  m_keys = std::make_unique<AccountKeys>(m_proof.dataDir);
}

// For another server this only looks up a kept password, which may be empty. For the game's own it
// makes a secret if needed and enrols the account with it, so the server knows the secret before
// the login uses it.
std::string DesktopHost::secretFor(const std::string& account) {
  if (!m_proof.server.empty()) return m_keys->find(m_proof.server, account);
  std::string secret = m_keys->own(account);
  if (m_proof.enroll) m_proof.enroll(account, secret);
  return secret;
}

void DesktopHost::askForPassword() {
  // The game's own server never needs a typed password, and a second refusal must not put a new
  // sheet over an open one.
  if (m_proof.server.empty() || HostSheet::isOpen()) return;
  const BuildSettings& build = Configuration::getInstance().build;
  // A kept password that the server refused is no use any more.
  m_keys->forget(m_proof.server, build.desktopAccount);
  HostSheet::ask({.title = kLoginTitle,
                  .message = "输入账号和密码，新账号会自动注册。",
                  .confirm = "登录",
                  .input = build.desktopAccount,
                  .asksSecret = true},
                 [host = Handle(this)](const std::optional<HostSheet::Answer>& answer) {
                   if (!answer || !host) return;
                   if (answer->keep) host->m_keys->keep(host->m_proof.server, answer->input, answer->secret);
                   // The new login must be in the configuration before the script restarts, or the
                   // game would try the refused one again.
                   host->setDesktopLogin(answer->input, answer->secret);
                   startGameScript();
                 });
}

void DesktopHost::setDesktopLogin(const std::string& account, const std::string& secret) {
  Configuration& configuration = Configuration::getInstance();
  // The account is held in two places in the configuration, and both must change together.
  configuration.build.desktopAccount = configuration.TestData.Puid = account;
  configuration.build.desktopSecret = secret;
}

// The platform's own sheet: the game's own server needs only the account, another its password too.
void DesktopHost::askForAccount(std::function<void(const std::optional<std::string>& account)> done) {
  const bool needsPassword = !m_proof.server.empty();
  HostSheet::ask(
      {.title = kLoginTitle,
       .message = needsPassword ? "请输入账号和密码，新账号会自动注册。"
                                : "输入任意账号即可登录，新账号会自动注册。",
       .confirm = "登录",
       .input = Configuration::getInstance().build.desktopAccount,
       .asksSecret = needsPassword},
      [host = Handle(this), done = std::move(done)](const std::optional<HostSheet::Answer>& answer) {
        if (!host) return;
        if (answer) {
          // Stored before done is called, since the callers read m_secret from within it. On the
          // game's own server no password was asked for, so the next lines replace it with the
          // account's own secret.
          host->m_secret = answer->secret;
          if (host->m_proof.server.empty()) {
            host->m_secret = host->secretFor(answer->input);
          } else if (answer->keep) {
            host->m_keys->keep(host->m_proof.server, answer->input, answer->secret);
          }
        }
        // A cancelled sheet also calls done, with no account, so the caller can finish its
        // request.
        done(answer ? std::optional(answer->input) : std::nullopt);
      });
}

void DesktopHost::hostRestartApp() { startGameScript(); }

std::string DesktopHost::getMacId() { return "02:00:00:00:00:00"; }

std::string DesktopHost::getDeviceModel() { return "Duskline desktop"; }

void DesktopHost::showExitPrompt() {
  HostSheet::open({.title = "退出游戏", .message = "确定要离开暮色防线吗？", .confirm = "退出"},
                  [](const std::optional<std::string>& confirmed) {
                    if (confirmed) hostCloseGame();
                  });
}

std::string DesktopHost::onUserButtonClicked() { return loginReport(); }

void DesktopHost::onLoginButtonClicked() {
  askForAccount([host = Handle(this)](const std::optional<std::string>& account) {
    if (!host) return;
    // Cancelling leaves an earlier account in place. The game is answered either way: with that
    // login if there is one, and otherwise with isLogin 0.
    if (account) host->m_account = account;
    hostLoginSuccess(host->loginReport());
  });
}

void DesktopHost::onPayButtonClicked(int price, const std::string& serverId, const std::string& goods,
                                     const std::string& orderId) {
  HostSheet::open(
      {.title = "平台支付",
       .message = fmt::format("商品：{}\n金额：{}元\n订单：{}（{}区）", goods, price, orderId, serverId),
       .confirm = "支付"},
      [host = Handle(this), orderId, price](const std::optional<std::string>& paid) {
        if (!host) return;
        if (paid) return host->settle(orderId, price);
        host->endPayment(false);
      });
}

void DesktopHost::setPaymentProvider(const std::string& apiUrl, const std::string& key, Seconds patience) {
  constexpr std::string_view kApi = "api/";
  const std::string base = apiUrl.ends_with(kApi) ? apiUrl.substr(0, apiUrl.size() - kApi.size()) : apiUrl;
  m_paymentUrl = base + std::string(kPaymentPath.substr(1));
  m_providerKey = key;
  m_noticePatience = patience;
}

void DesktopHost::settle(const std::string& orderId, int price) {
  PaymentNotice notice{.OrderId = orderId,
                       .Uid = Data::getInstance().getUserData().UId,
                       .Rmb = price,
                       .At = Director::getInstance().clock().wholeSeconds()};
  // The signature has to come after the fields are filled in and before the payload is built from
  // them.
  notice.sign(m_providerKey);
  // Made at the first payment and used again for later ones. It is separate from the request
  // layer's transport, so a wrapper given in the game's options does not see these notices.
  if (!m_transport) m_transport = std::make_unique<CurlTransport>();
  m_transport->post(m_paymentUrl + notice.toPayload(), m_noticePatience,
                    [host = Handle(this), orderId](const HttpResponse& response) {
                      if (!host) return;
                      std::optional<ReplyEnvelope> reply;
                      // A status other than OK and a body that cannot be decoded both leave reply
                      // empty, and are then reported as a payment service that could not be
                      // reached.
                      try {
                        if (response.status == HttpResponse::kOk)
                          reply = ReplyEnvelope::fromBody(response.body);
                      } catch (const wire::Error&) {
                      }
                      if (reply && reply->ok()) {
                        // Listeners learn which order was paid before the game is told that the
                        // payment has ended.
                        host->orderPaid.emit(orderId);
                        return host->endPayment(true);
                      }
                      // A reply with an error code shows that error's text; without a code the
                      // general connection message is used.
                      const auto code = reply ? reply->error() : std::nullopt;
                      host->endPayment(false,
                                       code ? DataJsonHelper::getErrorTextById(*code) : "无法连接支付服务");
                    });
}

void DesktopHost::endPayment(bool paid, const std::string& refusal) {
  hostPayReturn(paid ? "1" : "0");
  // No background call went before, because the game has kept running behind the sheet.
  hostHomeKeyEvent(HomeKey::Foreground);
  // A payment that succeeded or that the player cancelled comes without a refusal, so no second
  // sheet opens.
  if (!refusal.empty()) {
    HostSheet::open({.title = "支付失败", .message = refusal, .confirm = "确定"}, [](const auto&) {});
  }
}

void DesktopHost::openOAuthSheet(const std::string&, OAuthCallback callback) {
  askForAccount(
      [host = Handle(this), callback = std::move(callback)](const std::optional<std::string>& account) {
        if (!host) return;
        // The secret is the one that askForAccount stored just before this call. The account
        // serves as both the first and the last field of the answer.
        callback(account ? std::optional(OAuthAccount{*account, host->m_secret, *account}) : std::nullopt);
      });
}

std::string DesktopHost::loginReport() const {
  // Until a login has succeeded there is no account, and the report says only that nobody is
  // logged in.
  const PlatformLogin login = m_account ? PlatformLogin{1, m_account, m_secret} : PlatformLogin{.isLogin = 0};
  return wire::encode(login).dump();
}

}  // namespace dusk
