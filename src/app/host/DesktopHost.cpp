#include "app/host/DesktopHost.h"

#include <fmt/format.h>

#include "app/host/HostSheet.h"
#include "core/MainScene.h"
#include "core/config/Configuration.h"
#include "core/native/HostCallbacks.h"
#include "core/state/Data.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

// It opens nothing: the game's own server goes by the account id alone.
constexpr const char* kSimulatedToken = "simulated";

void askForAccount(HostSheet::OnClosed onClosed) {
  HostSheet::open({.title = "平台账号登录",
                   .message = "输入任意账号即可登录，新账号会自动注册。",
                   .confirm = "登录",
                   .input = Configuration::getInstance().build.desktopAccount},
                  std::move(onClosed));
}

}  // namespace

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
      [host = Handle(this), orderId](const std::optional<std::string>& paid) {
        if (paid) host->orderPaid.emit(orderId);
        hostPayReturn(paid ? "1" : "0");
        // No background call went before, because the game has kept running behind the sheet.
        hostHomeKeyEvent(HomeKey::Foreground);
      });
}

void DesktopHost::openOAuthSheet(const std::string&, OAuthCallback callback) {
  askForAccount([callback = std::move(callback)](const std::optional<std::string>& account) {
    callback(account ? std::optional(OAuthAccount{*account, kSimulatedToken, *account}) : std::nullopt);
  });
}

std::string DesktopHost::loginReport() const {
  const PlatformLogin login =
      m_account ? PlatformLogin{1, m_account, kSimulatedToken} : PlatformLogin{.isLogin = 0};
  return wire::encode(login).dump();
}

}  // namespace dusk
