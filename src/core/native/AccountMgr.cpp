/*
 * Keeps one account across runs, with the loading done by the AccountMgr constructor. Saving
 * overwrites token, uid and name together and flushes both stores; clearing is a save of empty
 * values.
 */
#include "core/native/AccountMgr.h"

#include "core/config/Configuration.h"
#include "engine/base/Context.h"
#include "engine/storage/DeviceStorage.h"

namespace dusk {
namespace {

namespace Key = Config_UserDefault;

// Earlier versions kept the token among the user defaults.
void secureOldToken(DeviceStorage& storage) {
  if (!storage.userDefault.contains(Key::AccessToken)) return;
  storage.credentials.setString(Key::AccessToken, storage.userDefault.getString(Key::AccessToken));
  // Flushed before the old copy is removed, so that a stop in between leaves the token in at least
  // one store.
  storage.credentials.flush();
  storage.userDefault.remove(Key::AccessToken);
  storage.userDefault.flush();
}

}  // namespace

AccountMgr& AccountMgr::getInstance() { return processContext().get<AccountMgr>(); }

void AccountMgr::loadAccountInfo() {
  DeviceStorage& storage = deviceStorage();
  secureOldToken(storage);
  m_account.uid = storage.userDefault.getString(Key::UId);
  // The uid alone decides; without it, token and name stay empty.
  m_isLogin = !m_account.uid.empty();
  if (!m_isLogin) return;
  m_account.accesstoken = storage.credentials.getString(Key::AccessToken);
  m_account.username = storage.userDefault.getString(Key::AccountName);
}

// Leaves m_isLogin as it is: an account saved now counts from the next load.
void AccountMgr::saveAccountInfo(OAuthAccount account) {
  m_account = std::move(account);
  DeviceStorage& storage = deviceStorage();
  storage.credentials.setString(Key::AccessToken, m_account.accesstoken);
  storage.credentials.flush();
  storage.userDefault.setString(Key::UId, m_account.uid);
  storage.userDefault.setString(Key::AccountName, m_account.username);
  storage.userDefault.flush();
}

void AccountMgr::clearAccountInfo() {
  saveAccountInfo({});
  m_isLogin = false;
}

}  // namespace dusk
