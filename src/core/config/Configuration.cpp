/*
 * Works out what the game runs with from the build settings and the user defaults, and hands out
 * the one Configuration of the process context. The values that load() derives follow a later
 * change only when load() runs again.
 */
#include "core/config/Configuration.h"

#include <stdexcept>

#include "core/global/DebugLog.h"
#include "engine/base/Context.h"
#include "engine/storage/DeviceStorage.h"

namespace dusk {

Platform targetPlatform() { return Configuration::getInstance().build.platform; }

DeviceStorage& deviceStorage() {
  if (auto* storage = processContext().find<DeviceStorage>()) return *storage;
  throw std::logic_error("the host has named no writable folder");
}

Configuration& Configuration::getInstance() { return processContext().get<Configuration>(); }

void Configuration::load() {
  const KeyValueFile& userDefault = deviceStorage().userDefault;
  // "icon" and "1.2" give "icon/1.2"; two empty strings give "/", the field's initial value.
  CC_GAME_UPDATE_WEIYI_VALUE = userDefault.getString(Config_UserDefault::GAME_WEIYI_ICON) + "/" +
                               userDefault.getString(Config_UserDefault::GameVerStrTag);

  TestData.Puid = isDesktop() ? build.desktopAccount : "-1";
  if (!isDesktop()) TestData.Debug = 0;

  constexpr int kReleaseTag = static_cast<int>(ServerKind::Release);
  const int versionTag = userDefault.getInteger(Config_UserDefault::VERSION_TAG_KEY);
  // Either source is enough: a stored 1 with a switch of 2 still gives Release, and Test needs
  // both to differ from 2.
  const bool release = versionTag == kReleaseTag || TestData.versionTag == kReleaseTag;
  HTTP_TYPE_STATUS = release ? ServerKind::Release : ServerKind::Test;
  HTTP_URL = release ? build.releaseUrl : build.testUrl;
  DEBUG = release ? 0 : kDebugLogLevel;
  showFrameStats = !release && isDesktop();
  print("versionTag {}", versionTag);
}

}  // namespace dusk
