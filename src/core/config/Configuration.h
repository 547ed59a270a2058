#pragma once

#include <string>

#include "core/config/Platform.h"
#include "rules/Defaults.h"

namespace dusk {

struct DeviceStorage;

// The values that differ from one installation to the next. The host may change them before the game starts.
struct BuildSettings {
  Platform platform = Platform::Linux;
  std::string releaseUrl = "http://127.0.0.1:9090/api/";
  std::string testUrl = "http://127.0.0.1:9090/api/";
  std::string signKey{kDefaultSignKey};
  std::string desktopAccount = "1000001";
  std::string desktopSecret;  // what proves the desktop account to the server; the host sets it
  std::string fallbackDeviceId = "6d75736b-0000-4000-8000-00000000d05c";
  std::string oauthAppId = "4475736b6c696e65204f417574682031";
  std::string serviceContact = "000-000-000";  // shown in the settings window
  int YYAppId = 1000731;                       // the voice chat's application id
};

// The names of the user defaults. The host's content updater writes those about versions and updates.
namespace Config_UserDefault {
inline constexpr const char* AccessToken = "Access_Token_Key";
inline constexpr const char* AccountName = "Account_Name_Key";
inline constexpr const char* UId = "uid_Key";
inline constexpr const char* GAME_WEIYI_ICON = "GAME_WEIYI_ICON";
inline constexpr const char* GameVerStr = "Game_Ver_Str_Key";
inline constexpr const char* GameVerStrTag = "Game_Ver_Tag_Key";
inline constexpr const char* UNZIPFileName = "UNZIPFileName";
inline constexpr const char* VERSION_TAG_KEY = "VERSION_TAG_KEY";
}  // namespace Config_UserDefault

enum class ServerKind { Test = 1, Release = 2 };

// The developer's switches.
struct TestSwitches {
  std::string Puid = "-1";  // the desktop account
  int Debug = 0;
  int versionTag = 0;                  // 2 chooses the release server, as the user default does
  bool IF_CLOSE_TEXTURE_INFO = false;  // silences the hub's report of the texture cache
};

// What the game runs with: the build's settings, and what follows from them and from the user defaults.
struct Configuration {
  static Configuration& getInstance();

  // Works out everything below `build` again.
  void load();

  BuildSettings build;
  TestSwitches TestData;
  int DEBUG = 0;  // the debug log is written from 2 up
  bool showFrameStats = false;
  std::string CC_GAME_UPDATE_WEIYI_VALUE = "/";  // the build id
  std::string HTTP_URL;
  ServerKind HTTP_TYPE_STATUS = ServerKind::Release;
};

// The writable folder, user defaults and credentials. Throws unless the host has put them in the process
// context.
DeviceStorage& deviceStorage();

}  // namespace dusk
