/*
 * Turns the native host's calls into changes of the shared Data and of the running game. Login
 * reports are parsed and handed to Data. Going to the background notes the time; coming back adds
 * the absence to goBackTime, applies the sound settings and, after a payment, asks for the account
 * again. hostPayReturn itself just marks the payment and resets its counters.
 */
#include "core/native/HostCallbacks.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Platform.h"
#include "core/global/DebugLog.h"
#include "core/global/Timers.h"
#include "core/native/HostReport.h"
#include "core/state/FileHelper.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr Seconds kRefreshDelay = 0.1;
constexpr Seconds kAccountRestartDelay = 0.01;

// Empty while no absence is under way, otherwise the clock's whole seconds at the last Background
// event.
struct Absence {
  std::optional<std::int64_t> since;
};

void returnToForeground(std::int64_t secondsAway) {
  Data& data = Data::getInstance();
  // Added, since the countdown may not have had a tick since the last absence.
  data.goBackTime += static_cast<int>(secondsAway);
  if (data.Status != GameStatus::Login) {
    if (!FileHelper::Config().MusicStatus) AudioUtil::pauseMusic();
    AudioUtil::applySoundsSwitch();
  }
  // The mark stays until a refresh has brought what was paid.
  if (data.isPay) {
    performWithDelay(
        data.mScene.get(), [] { Data::getInstance().getUserHttp(); }, kRefreshDelay);
  }
}

void setReceiveData(std::string_view report) {
  if (!isAndroid()) return;
  if (const auto login = parseHostReport(report)) {
    Data::getInstance().setSdkData(*login);
  } else {
    log::warn("the host's login report cannot be read");
  }
}

}  // namespace

void hostHomeKeyEvent(HomeKey kind) {
  print("hostHomeKeyEvent {}", static_cast<int>(kind));
  const std::int64_t now = Director::getInstance().clock().wholeSeconds();
  // Background at 100 and Foreground at 160 give 60 seconds. A second Foreground finds `since`
  // empty and gives 0, and so does a clock set back to 90.
  auto& since = processContext().get<Absence>().since;
  if (kind == HomeKey::Background) {
    since = now;
  } else if (kind == HomeKey::Foreground) {
    // An absence counts once, and a clock that was set back makes nothing younger.
    returnToForeground(std::max<std::int64_t>(now - std::exchange(since, std::nullopt).value_or(now), 0));
  }
}

void hostGetInfoSuccess(std::string_view report) { setReceiveData(report); }
void hostLoginSuccess(std::string_view report) { setReceiveData(report); }
void hostChangeSuccess(std::string_view report) { setReceiveData(report); }

void changeAccount(std::string_view report) {
  hostChangeSuccess(report);
  const Data& data = Data::getInstance();
  // The report must be applied first, as the test reads the isLogin it brings. The restart runs
  // from a timer, after the host's call has returned.
  if (data.Status != GameStatus::Login && data.SdkList.isLogin == 1) {
    performWithDelay(data.mScene.get(), GameMgr::resertGame, kAccountRestartDelay);
  }
}

void hostPayReturn(std::string_view result) {
  if (wire::parseInteger(result) != 1) return;
  Data& data = Data::getInstance();
  // The first payment of a series sets the baseline. A second one while isPay still stands raises
  // paysAwaited from 1 to 2 and keeps paidOrdersBeforePay.
  if (!data.isPay) {
    data.paidOrdersBeforePay = data.getUserData().PaidOrders;
    data.paysAwaited = 0;
  }
  data.isPay = true;
  ++data.paysAwaited;
  data.payRefreshes = 0;
  data.paySecondsWaited = 0;
}

void hostCloseGame() { Director::getInstance().requestQuit(); }

}  // namespace dusk
