#pragma once

#include <optional>
#include <string>

#include "core/native/NativeHost.h"

namespace dusk {

// The iOS account that this device remembers. Its access token lives in the credential store, the rest in the
// user defaults.
class AccountMgr {
 public:
  static AccountMgr& getInstance();
  AccountMgr() { loadAccountInfo(); }

  // Whether an account was stored when the game started, and has not been cleared since.
  bool isLogin() const { return m_isLogin; }
  const std::string& getUserUId() const { return m_account.uid; }
  const std::string& getAccessToken() const { return m_account.accesstoken; }

  void saveAccountInfo(OAuthAccount account);
  void clearAccountInfo();

 private:
  void loadAccountInfo();

  OAuthAccount m_account;
  bool m_isLogin = false;
};

}  // namespace dusk
