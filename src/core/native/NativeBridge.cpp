/*
 * Passes the game's requests to the native host, with callHost as the common gate: it checks the
 * platform, finds the host and turns a std::exception into a log line, so the game goes on when
 * the host fails. Queries return their answer through askHost, while the login report goes
 * straight on to hostGetInfoSuccess.
 */
#include "core/native/NativeBridge.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/config/Platform.h"
#include "core/native/HostCallbacks.h"
#include "core/native/NativeHost.h"
#include "core/state/Data.h"
#include "engine/base/Log.h"

namespace dusk::NativeBridge {
namespace {

// Makes the call on Android, or on every platform for a service that every host of ours offers; a failure is
// only logged.
void callHost(const char* what, const std::function<void(NativeHost&)>& call, bool everywhere = false) {
  if (!everywhere && !isAndroid()) return;
  try {
    // The look-up stands inside the try because nativeHost throws when no host is set.
    call(nativeHost());
  } catch (const std::exception& error) {
    log::warn("the host failed in {}: {}", what, error.what());
  }
}

std::optional<std::string> askHost(const char* what, std::string (NativeHost::*query)()) {
  std::optional<std::string> answer;
  callHost(what, [&](NativeHost& host) {
    // Set before the query, so that a host that throws leaves "", whereas a call skipped off
    // Android leaves nullopt.
    answer = "";
    answer = (host.*query)();
  });
  return answer;
}

}  // namespace

std::optional<std::string> getMac() { return askHost("getMacId", &NativeHost::getMacId); }

std::optional<std::string> getDeviceModel() { return askHost("getDeviceModel", &NativeHost::getDeviceModel); }

void getLoginInfo() {
  callHost("onUserButtonClicked", [](NativeHost& host) { hostGetInfoSuccess(host.onUserButtonClicked()); });
}

void createLogin() { callHost("onLoginButtonClicked", &NativeHost::onLoginButtonClicked); }

void createPay(int rechargeId, int price, const std::string& goods, const std::string& orderId) {
  const Data& data = Data::getInstance();
  if (rechargeId == 0 || price == 0 || goods.empty() || orderId.empty()) {
    GameMgr::showAlertBar("参数有误");
  } else if (isAndroid() && data.SdkList.isLogin == 0) {
    // Nothing of the order is passed along with this signal.
    upcalls().openPlatformLogin.emit();
  } else {
    // A server id below 1 is sent as 1: 0 becomes "1", 7 stays "7".
    const std::string serverId = std::to_string(std::max(data.ServerList.Id, 1));
    callHost(
        "onPayButtonClicked",
        [&](NativeHost& host) { host.onPayButtonClicked(price, serverId, goods, orderId); }, true);
  }
}

void createGameOut() { callHost("showExitPrompt", &NativeHost::showExitPrompt); }

}  // namespace dusk::NativeBridge
