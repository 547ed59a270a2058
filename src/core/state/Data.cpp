/*
 * Carries the shared state through login and restart. A login reply waiting in `LoadList` is
 * handed out in three delayed steps on `mScene`, and the last step empties `LoadList` again.
 * `setReloadData` has to run before `setLoginData`, which reads the new-character mark it sets.
 * Beside this, a scheduler entry beats once a second and passes on the time spent in the
 * background.
 */
#include "core/state/Data.h"
#include "core/state/ServerClock.h"

#include "core/GameMgr.h"
#include "core/Upcalls.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"
#include "core/native/NativeHost.h"
#include "core/state/FileHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk {
namespace {

constexpr Seconds kHandOutStep = 0.1;

}  // namespace

Data& Data::getInstance() { return processContext().get<Data>(); }

Data::Data() { startCountDown(); }

void Data::destroyInstance() {
  // Assigns the base part alone, so what `Data` itself declares, such as `SdkList`, `isPay` and
  // `LastPointList`, keeps its values.
  static_cast<SessionData&>(*this) = {};
  startCountDown();
}

void Data::resetBattleBackLayer() {
  LastOpenLayer.reset();
  LastOpenLayerStatus = false;
  IndexNotHideLayerStatus = false;
}

void Data::setRestart() {
  Director::getInstance().afterFrame([] {
    GameMgr::resetGameData();
    getInstance().isRestart = true;
    nativeHost().hostRestartApp();
  });
}

void Data::setSdkData(const PlatformLogin& report) {
  // Tests whether a value was told, not what it is: an `isLogin` of 0 is taken over, while an
  // absent field keeps the earlier one.
  if (report.isLogin) SdkList.isLogin = report.isLogin;
  if (report.puid) SdkList.puid = report.puid;
  if (report.token) SdkList.token = report.token;
}

void Data::setReloadData(const EnterGameReply& reply) {
  m_newRole = reply.IfNewUser.present;
  upcalls().restoreGuides.emit(reply.GuideIds);
}

void Data::setLoginData(std::function<void()> onDone) {
  if (!LoadList) {
    if (onDone) onDone();
    return;
  }
  if (isNewRole()) FileHelper::resetControls();
  // The delayed steps share this copy, so they don't depend on `LoadList` staying filled.
  const auto reply = std::make_shared<const EnterGameReply>(*LoadList);
  setUserData(reply->User);
  if (reply->ServerTime) ServerClock::getInstance().learn(*reply->ServerTime);
  // The notice states are compared with this player's chat read-marks.
  FileHelper::setUserUid();
  upcalls().takeNoticeStates.emit(*reply);

  // The pack comes first because a hero looks up what it wears there.
  const auto takePack = [reply] { upcalls().takePack.emit(*reply); };
  const auto takeHeroes = [reply] {
    upcalls().takeHeroesAndTasks.emit(*reply);
    getInstance().Token = reply->Token;
  };
  const auto finish = [reply, onDone = std::move(onDone)] {
    if (reply->Passerbys) getInstance().setPasserbysData(*reply->Passerbys);
    getInstance().LoadList.reset();
    if (onDone) onDone();
  };
  performWithDelay(mScene.get(), takePack, kHandOutStep);
  performWithDelay(mScene.get(), takeHeroes, 2 * kHandOutStep);
  performWithDelay(mScene.get(), finish, 3 * kHandOutStep);
}

void Data::setServerRole() {
  ServerList.IsRole = 1;
  m_newRole = false;
}

void Data::setAudioStatusVol() const {
  if (FileHelper::Config().AudioStatus) AudioUtil::setSoundsVolume(AudioUtil::kSoundsVolume);
  if (FileHelper::Config().MusicStatus) AudioUtil::setMusicVolume(AudioUtil::kMusicVolume);
}

void Data::startCountDown() {
  // `emplace` ends the previous entry along with its owner, so repeated calls never leave two
  // beats running.
  Director::getInstance().scheduler().schedule(m_countDown.emplace(), 1,
                                               [this](Seconds) { UpdateCountDown(); });
}

// The exchange takes background time off once: after 30 seconds away the next beat emits 30, the
// one after it 0.
void Data::UpdateCountDown() { upcalls().secondPassed.emit(std::exchange(goBackTime, 0)); }

}  // namespace dusk
