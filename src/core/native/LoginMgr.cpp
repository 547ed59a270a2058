/*
 * Logs in on iOS with the remembered account or, without one, through the sign-in sheet. Both ways
 * end in loginSuccess, which fills the SDK data before it emits startGame, so that listeners find
 * it set.
 */
#include "core/native/LoginMgr.h"

#include "core/Upcalls.h"
#include "core/config/Configuration.h"
#include "core/native/AccountMgr.h"
#include "core/state/Data.h"

namespace dusk::LoginMgr {
namespace {

// The access token goes to the server as the proof of the account.
void loginSuccess(const std::optional<OAuthAccount>& account) {
  // Runs for a closed sheet too: isLogin is then 0, and puid and token carry no value.
  Data::getInstance().setSdkData({.isLogin = account ? 1 : 0,
                                  .puid = account ? std::optional(account->uid) : std::nullopt,
                                  .token = account ? std::optional(account->accesstoken) : std::nullopt});
  upcalls().startGame.emit();
}

void autoLogin() {
  const AccountMgr& stored = AccountMgr::getInstance();
  loginSuccess(OAuthAccount{.uid = stored.getUserUId(), .accesstoken = stored.getAccessToken()});
}

void onSheetClosed(const std::optional<OAuthAccount>& account) {
  if (account) AccountMgr::getInstance().saveAccountInfo(*account);
  loginSuccess(account);
}

}  // namespace

void login() {
  if (!isIos()) return;
  // Saving an account does not set isLogin, so a second login after a first sign-in opens the
  // sheet again.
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
