#include "core/native/LoginMgr.h"

#include "core/Upcalls.h"
#include "core/config/Configuration.h"
#include "core/native/AccountMgr.h"
#include "core/state/Data.h"

namespace dusk::LoginMgr {
namespace {

void loginSuccess(const std::optional<std::string>& userId) {
  Data::getInstance().setSdkData({.isLogin = userId ? 1 : 0, .puid = userId});
  upcalls().startGame.emit();
}

void autoLogin() { loginSuccess(AccountMgr::getInstance().getUserUId()); }

void onSheetClosed(const std::optional<OAuthAccount>& account) {
  if (account) AccountMgr::getInstance().saveAccountInfo(*account);
  loginSuccess(account ? std::optional(account->uid) : std::nullopt);
}

}  // namespace

void login() {
  if (!isIos()) return;
  if (AccountMgr::getInstance().isLogin()) {
    autoLogin();
  } else {
    nativeHost().openOAuthSheet(Configuration::getInstance().build.oauthAppId, onSheetClosed);
  }
}

void loginOut() {
  if (isIos()) AccountMgr::getInstance().clearAccountInfo();
}

}  // namespace dusk::LoginMgr
