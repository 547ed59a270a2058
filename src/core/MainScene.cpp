/*
 * Starts the game in two stages. The first loads the configuration, creates the settings and reads
 * the version, then runs the second under the Director's trap. That one refreshes changed tables,
 * prepares login and sound, and signals for the login screen through Upcalls.
 */
#include "core/MainScene.h"

#include <sstream>

#include "core/Upcalls.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "core/config/Screen.h"
#include "core/loading/ResLoader.h"
#include "core/native/NativeBridge.h"
#include "core/request/ErrorTrap.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "core/state/Tables.h"
#include "engine/scene/Director.h"
#include "engine/storage/DeviceStorage.h"

namespace dusk {
namespace {

void readVersion() {
  const KeyValueFile& userDefault = deviceStorage().userDefault;
  Data& data = Data::getInstance();
  // Without a stored version, the one already in Data stays.
  if (auto version = userDefault.getString(Config_UserDefault::GameVerStr); !version.empty()) {
    data.Version = std::move(version);
  }
  data.Version_Name = userDefault.getString(Config_UserDefault::GameVerStrTag);
}

// The updater lists the files that it changed. Of those, only tables are held across a restart.
void applyContentUpdate() {
  const std::string changed = deviceStorage().userDefault.getString(Config_UserDefault::UNZIPFileName);
  // The flag is cleared as it is read, so one restart reloads the tables once. An empty list
  // returns before the flag is touched.
  if (changed.empty() || !std::exchange(Data::getInstance().isRestart, false)) return;
  std::istringstream list(changed);
  for (std::string path; std::getline(list, path, '|');) {
    const size_t folder = path.find("src/json/");
    // Cuts whatever precedes the table folder: "x/src/json/a.json" is reloaded as
    // "src/json/a.json".
    if (folder != path.npos && path.ends_with(".json")) tables().reloadFile(path.substr(folder));
  }
}

}  // namespace

void startGameScript() {
  Configuration::getInstance().load();
  forgetLastErrorReport();
  FileHelper::create();
  readVersion();
  Director::getInstance().trap(MainScene);
}

void MainScene() {
  applyContentUpdate();
  ResLoader::preLoadClickRes();
  Data& data = Data::getInstance();
  if (!data.SdkList.isLogin) NativeBridge::getLoginInfo();
  Screen::runScene();
  AudioUtil::setMusicVolume(AudioUtil::kMusicVolume);
  AudioUtil::applySoundsSwitch();
  // Set before the signal, so that its receivers already find the new status.
  data.Status = GameStatus::Start;
  upcalls().openLogin.emit();
}

}  // namespace dusk
