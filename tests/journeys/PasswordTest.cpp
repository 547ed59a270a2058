// Playing on a separate server: the login asks for the account's password, and can keep it.

#include <chrono>
#include <thread>

#include "engine/widget/TextField.h"
#include "pilot/Sight.h"
#include "rules/protocol/commands/Login.h"
#include "server/Server.h"
#include "support/JourneyTest.h"

namespace dusk::test {
namespace {

class Password : public JourneyTest {
 protected:
  Password() {
    options.serverUrl = remote.url();
    options.build.desktopAccount = "alice";
  }

  void typeInto(const std::string& field, std::string_view text) {
    dynamic_cast<TextField&>(*pilot::findOnScreen({field})).setText(text);
  }
  // The login screen as far as its button; the update notice comes on the first start only.
  void tapLogin() {
    play("wait 1");
    if (sees("hadKnow_Button")) play({"tap hadKnow_Button", "wait 0.5"});
    play("tap Button_login");
  }
  void answerSheet(std::string_view password, bool keep) {
    play("until HostSheet");
    typeInto("hostSecret_TextField", password);
    if (keep) play("tap hostKeep_CheckBox");
    play("tap hostConfirm_Button");
  }

  // Into the game: for the account's character, which the first login made.
  void expectEntered() {
    play("wait 2");
    EXPECT_FALSE(sees("HostSheet"));
    const auto entries = sent(EnterGame::kCommand);
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(entries.back().reply.value().ok());
  }

  TempDir remoteData;
  server::Server remote{{.dataDir = remoteData.path(), .tablesDir = contentDir() / "src/json"}};
};

TEST_F(Password, TheFirstLoginSetsItAWrongOneIsAskedAgainAndAKeptOneIsNotAsked) {
  tapLogin();
  answerSheet("correct horse", true);
  tapLogin();
  play("until Button_ok 30");  // a new account names its character

  // Another copy of the game, which keeps no password and is given a wrong one first.
  TempDir otherData;
  options.dataDir = otherData.path();
  launch();
  tapLogin();
  answerSheet("wrong horse", false);
  // The game starts again with it, and the server refuses it. The toast that says so stays in sight over the
  // sheet that asks again.
  awaitDrawn("\"账号或密码错误！\"", 10);
  EXPECT_TRUE(sees("\"账号或密码错误！\""));
  // After a wrong password the server hears none for a second of real time.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  answerSheet("correct horse", false);
  tapLogin();
  expectEntered();

  // The first copy kept it, and enters without asking.
  options.dataDir = data.path();
  launch();
  tapLogin();
  expectEntered();
}

}  // namespace
}  // namespace dusk::test
