/*
 * Checks that player settings survive a restart, that odd input in their JSON file is coped with,
 * and that a stored tag picks the build configuration. Most tests put text into the file and have
 * FileHelper read it afresh through load(); the first goes through the setters and a whole launch
 * instead. FileHelper and Configuration are reached through static calls, so a test sets the
 * stored state first and then has it read.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioUtil.h"
#include "core/state/FileHelper.h"
#include "engine/audio/Audio.h"
#include "engine/storage/DeviceStorage.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

class Settings : public test::GameTest {
 protected:
  // The text must be in place before create(), which the tests rely on to read it.
  const LocalSettings& load(std::string_view text) {
    writeFileAtomically(file, text);
    FileHelper::create();
    return FileHelper::Config();
  }

  const std::filesystem::path file = folder.path() / "FileHelperKelTurin.json";
};

TEST_F(Settings, AreThereAtTheNextStart) {
  FileHelper::setUserData({{{1, 99}}});
  // The id changes between two saves: the one entry found after the launch is that of 42, with {2,
  // 17}, so the first save leaves none.
  data().userList.UId = 42;
  FileHelper::setUserData({{{2, 17}}});
  FileHelper::setFileData([](LocalSettings& config) {
    config.MusicStatus = false;
    config.ShootType = ControlStyle::Buttons;
    config.GxId = 3;
  });

  launch().start();
  EXPECT_EQ(FileHelper::Config().ShootType, ControlStyle::Buttons);
  EXPECT_EQ(FileHelper::Config().GxId, 3);
  ASSERT_EQ(FileHelper::Config().Users.size(), 1u);
  EXPECT_EQ(FileHelper::Config().Users.at(42).ChatNowMaxIdTable, (std::map<int, int>{{2, 17}}));
  // Music was saved as switched off, so a request after the launch must start nothing.
  AudioUtil::playMusicById(MusicId::Login);
  EXPECT_FALSE(Audio::getInstance().isMusicPlaying());
}

TEST_F(Settings, ValuesOfTheWrongTypeTakeTheirDefaults) {
  // Numbers in quotes are still taken, "2" as Buttons and "0.25" as 0.25, while "true" in quotes
  // does not count as a bool.
  const LocalSettings& config =
      load(R"({"DirControl":"2","MusicVol":"0.25","AudioStatus":false,"ShootType":[2],
      "MusicStatus":0,"AutoSight":"true","AudioVol":{},"GxId":true,"Users":{"7":3,"x":{}},"Other":1})");
  EXPECT_EQ(config.DirControl, ControlStyle::Buttons);
  EXPECT_EQ(config.MusicVol, 0.25);
  EXPECT_FALSE(config.AudioStatus);
  EXPECT_EQ(config.ShootType, ControlStyle::Joystick);
  EXPECT_TRUE(config.MusicStatus);
  EXPECT_FALSE(config.AutoSight);
  EXPECT_EQ(config.AudioVol, 1);
  EXPECT_FALSE(config.GxId);
}

TEST_F(Settings, FileThatIsNoRecordIsIgnored) {
  for (const char* text :
       {"", R"({"MusicStatus":false})", R"({"MusicStatus":false,"a":})", R"([{"MusicStatus":false},1])"}) {
    EXPECT_TRUE(load(text).MusicStatus) << text;
  }
}

TEST_F(Settings, NoticeIdOfAnOldFileMovesToTheTop) {
  EXPECT_EQ(load(R"({"AutoSight":false,"Users":{"GxId":7}})").GxId, 7);
  // The test saves nothing itself, so this shows that loading has already rewritten the file in
  // the new layout.
  const wire::Value saved = wire::Value::parse(readWholeFile(file).value());
  EXPECT_EQ(saved["GxId"], wire::Value(7));
  EXPECT_EQ(saved["Users"].dump(), "{}");
}

TEST_F(Settings, SavingNeverWritesIntoTheOldFile) {
  const std::string old = R"({"MusicStatus":true,"GxId":1})";
  load(old);
  // A hard link is a second name for the same file: a save that wrote in place would change "old"
  // too, one that puts a new file under the name leaves it alone.
  std::filesystem::create_hard_link(file, folder.path() / "old");
  FileHelper::resetControls();
  EXPECT_EQ(readWholeFile(folder.path() / "old"), old);
  EXPECT_NE(readWholeFile(file), old);
}

TEST_F(Settings, VersionTagChoosesTheConfiguration) {
  Configuration& configuration = Configuration::getInstance();
  EXPECT_EQ(configuration.DEBUG, 0);
  EXPECT_FALSE(configuration.showFrameStats);

  configuration.build.testUrl = "test";
  configuration.build.releaseUrl = "release";
  // Tag 2 alone selects the release address and turns debugging off; 0, 1 and 3 all give the test
  // setup.
  for (const int tag : {0, 1, 2, 3}) {
    deviceStorage().userDefault.setInteger(Config_UserDefault::VERSION_TAG_KEY, tag);
    configuration.load();
    EXPECT_EQ(configuration.HTTP_URL, tag == 2 ? "release" : "test");
    EXPECT_EQ(configuration.DEBUG, tag == 2 ? 0 : 2);
    EXPECT_EQ(configuration.showFrameStats, tag != 2);
  }
}

}  // namespace
}  // namespace dusk
