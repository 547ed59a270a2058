/*
 * Checks the host side of the game, where a platform asks a player to log in, pay or quit and
 * tells the game what came of it. NativeBridge and LoginMgr open the host's sheets, whose buttons
 * are tapped in the player's place, while other tests hand in a report directly through
 * hostLoginSuccess, changeAccount, hostPayReturn or hostHomeKeyEvent. The results are read from
 * data(), the toast and the list of sent commands. A returned payment sets data().isPay, and that
 * mark stands until a GetUser reply shows the credit. The platform is an option read at launch, so
 * launchOn has to come before whatever depends on it.
 */
#include <gmock/gmock.h>

#include "app/host/DesktopHost.h"
#include "core/Upcalls.h"
#include "core/native/HostCallbacks.h"
#include "core/native/HostReport.h"
#include "core/native/LoginMgr.h"
#include "core/native/NativeBridge.h"
#include "core/request/socketInit.h"
#include "engine/storage/DeviceStorage.h"
#include "engine/widget/TextField.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Recharge.h"
#include "server/dispatch/Call.h"
#include "server/model/Player.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What the provider's notice leaves on the account once a payment is made.
void credit(server::Call& call, int gold) {
  UserRecord& user = call.player().user();
  // Gold is left alone here. A test that wants to see a refresh arrive sets Gold itself to a value
  // such as 77, which the client can only have got from the server.
  user.RmbGold += gold;
  ++user.PaidOrders;
}

class Phone : public test::GameTest {
 protected:
  // The choice stays in options, so a later plain launch() starts the same platform again, as the
  // iOS account test needs.
  void launchOn(Platform platform) {
    options.build.platform = platform;
    launch();
  }
  // The login sheet must already be open, because both the field and the button belong to it.
  void signInAs(std::string_view account) {
    getWidget<TextField>(scene(), "hostAccount_TextField").setText(account);
    tap("hostConfirm_Button");
  }
};

TEST(HostReport, ApostrophesAreTextAndSingleQuotesOnlyDelimit) {
  // In a double-quoted report an apostrophe is plain text. In a single-quoted one, a quote ends
  // the string only where the syntax could go on after it: 'O'Brien' stays whole because a B
  // follows the inner quote. In 'a\',b' a comma follows, so only the backslash keeps the string
  // open, and the result is a',b.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"isLogin":1,"puid":"O'Brien"})", "O'Brien"},
      {R"({"isLogin":1,"puid":"a','isLogin':0,'b':'"})", "a','isLogin':0,'b':'"},
      {R"({'isLogin':1,'puid':'plain'})", "plain"},
      {R"({'isLogin':'1', 'puid': 77 })", "77"},
      {R"({'isLogin':1,'puid':'O'Brien'})", "O'Brien"},
      {R"({'isLogin':1,'puid':'a\',b'})", "a',b"},
      {R"({'isLogin':1,'puid':"a','isLogin':0,'b':'"})", "a','isLogin':0,'b':'"},
      {R"({'isLogin':1,'puid':'a","isLogin":0,"b":"'})", R"(a","isLogin":0,"b":")"},
  };
  for (const auto& [report, puid] : cases) {
    // A report that fails to parse becomes a default login, so the loop goes on and the failure
    // names its report instead of reading an empty optional.
    const PlatformLogin login = parseHostReport(report).value_or(PlatformLogin{});
    EXPECT_EQ(login.isLogin, 1) << report;
    EXPECT_EQ(login.puid, puid) << report;
  }
  // Nothing at all, a bare number, an array instead of an object, a string without its end, and a
  // string that stops right after a backslash: none of them may yield a login.
  for (const char* report : {"", "1", "['a']", "{'puid':'cut", "{'puid':'cut\\"}) {
    EXPECT_FALSE(parseHostReport(report)) << report;
  }
}

// There is no launchOn here, so the game runs on the fixture's own platform. Even a report of
// success handed in from outside must leave isLogin unset.
TEST_F(Phone, DesktopIgnoresThePlatformLogin) {
  NativeBridge::createLogin();
  LoginMgr::login();
  hostLoginSuccess("{'isLogin':1}");
  EXPECT_FALSE(shown("HostSheet"));
  EXPECT_FALSE(data().SdkList.isLogin);
}

TEST_F(Phone, AndroidEntersWithTheAccountOfItsLoginSheet) {
  launchOn(Platform::Android);
  socketInit::create(GetServerList{});
  awaitReplies();
  // Until a login has succeeded, the account goes out as -1.
  EXPECT_EQ(sent.back().p["PTId"], wire::Value("-1"));

  NativeBridge::createLogin();
  tap("hostCancel_Button");
  EXPECT_EQ(data().SdkList.isLogin, 0);

  NativeBridge::createLogin();
  // Confirming an empty name must leave the sheet open, or the next signInAs would find no field
  // to fill. The apostrophe in the second name has to reach PTId unchanged.
  signInAs("");
  signInAs("o'neil");
  EXPECT_EQ(data().SdkList.isLogin, 1);
  // Both commands are queued at once, and EnterGame goes out after this callback has stored the
  // token. Without the token it would be refused, and the toast checked below would not be empty.
  socketInit::create(GetLoginInfo{}, [](const GetLoginInfo::Reply& reply) { data().Token = reply.Token; });
  socketInit::create(EnterGame{});
  awaitReplies();
  EXPECT_EQ(sent.back().p["PTId"], wire::Value("o'neil"));
  EXPECT_EQ(sent.back().p["Mac"], wire::Value(game->host().getMacId()));
  EXPECT_EQ(toast(), "");
}

TEST_F(Phone, AccountChangeRestartsOnlyARunningGame) {
  launchOn(Platform::Android);
  login();
  int restarts = 0;
  upcalls().openLogin.connect(*this, [&] { ++restarts; });
  // The counts are running totals over one game. A new account at the login screen restarts
  // nothing, a failed login in the hub restarts nothing, and only the third report raises the
  // count to 1.
  const struct {
    GameStatus status;
    const char* report;
    int restarts;
  } cases[] = {{GameStatus::Login, "{'isLogin':1,'puid':'a'}", 0},
               {GameStatus::Hub, "{'isLogin':0}", 0},
               {GameStatus::Hub, "{'isLogin':1,'puid':'b'}", 1}};
  for (const auto& [status, report, expected] : cases) {
    data().Status = status;
    changeAccount(report);
    frames(3);
    EXPECT_EQ(restarts, expected) << report;
  }
  EXPECT_EQ(data().SdkList.puid, "b");
}

TEST_F(Phone, EachPhoneCreditsAPaymentOnceAndRefreshesTheAccountOnce) {
  for (const Platform platform : {Platform::Linux, Platform::Android, Platform::IPhone}) {
    SCOPED_TRACE(static_cast<int>(platform));
    launchOn(platform);
    if (platform == Platform::Android) data().SdkList.isLogin = 1;
    login();
    std::vector<std::string> paid;
    game->host().orderPaid.connect(*this, [&](const std::string& order) { paid.push_back(order); });
    // The id is filled by a callback that holds it by reference, so the replies must be awaited
    // before the lambda returns. It stays empty if the order is refused.
    const auto order = [this] {
      std::string id;
      socketInit::create(CreateOrder{1}, [&](const CreateOrder::Reply& reply) { id = reply.OrderId; });
      awaitReplies();
      return id;
    };

    // Without an order id the payment is turned down with a toast, before any sheet opens.
    NativeBridge::createPay(1, 6, "60黄金", "");
    EXPECT_EQ(toast(), "参数有误");
    EXPECT_FALSE(shown("HostSheet"));

    NativeBridge::createPay(1, 6, "60黄金", order());
    tap("hostCancel_Button");
    wait(1);
    // A cancelled payment asks for no refresh: since login, nothing but the order itself was sent.
    EXPECT_THAT(sentCommands(), ElementsAre(CreateOrder::kCommand));

    // This is a copy, since the refresh replaces the client's record and the sums below need the
    // old amounts.
    const UserRecord before = data().getUserData();
    const std::string second = order();
    NativeBridge::createPay(1, 6, "60黄金", second);
    tap("hostConfirm_Button");
    wait(1);
    // The return to the foreground is a second occasion to refresh after the payment. The count of
    // one GetUser shows that the two do not add up.
    hostHomeKeyEvent(HomeKey::Foreground);
    wait(1);
    EXPECT_THAT(paid, ElementsAre(second));
    EXPECT_EQ(std::ranges::count(sentCommands(), GetUser::kCommand), 1);
    EXPECT_EQ(data().getGoldNum(), before.Gold + 60);
    EXPECT_EQ(data().getUserData().RmbGold, before.RmbGold + 60);
    EXPECT_GE(data().getUserData().Vip, 1);
    EXPECT_FALSE(data().isPay);
  }
}

TEST_F(Phone, APaymentStaysMarkedUntilARefreshHasBroughtIt) {
  login();
  editAccount([](server::Call& call) {
    credit(call, 60);
    call.player().user().Gold = 77;
  });
  // The server has the credit already, but a report of "2" sets no mark, so coming to the
  // foreground fetches nothing.
  hostPayReturn("2");
  hostHomeKeyEvent(HomeKey::Foreground);
  wait(1);
  EXPECT_FALSE(data().isPay);
  hostPayReturn("1");
  data().Status = GameStatus::Loading;
  hostHomeKeyEvent(HomeKey::Foreground);
  wait(1);
  EXPECT_TRUE(data().isPay) << "no refresh could run";
  EXPECT_EQ(std::ranges::count(sentCommands(), GetUser::kCommand), 0);

  data().Status = GameStatus::Battle;
  // The mark outlived the loading screen, and the battle allows the refresh. Two returns in a row
  // still lead to one GetUser, which brings the 77.
  hostHomeKeyEvent(HomeKey::Foreground);
  hostHomeKeyEvent(HomeKey::Foreground);
  wait(1);
  EXPECT_FALSE(data().isPay);
  EXPECT_EQ(std::ranges::count(sentCommands(), GetUser::kCommand), 1) << "one mark, one refresh";
  EXPECT_EQ(data().getGoldNum(), 77);
}

// The refresh that a return to the game asks for dies with its scene; the game's own second asks again.
TEST_F(Phone, APaymentIsFollowedUpThoughNoSceneAskedForItsRefresh) {
  login();
  editAccount([](server::Call& call) {
    credit(call, 60);
    call.player().user().Gold = 77;
  });
  hostPayReturn("1");
  data().Status = GameStatus::Hub;
  // No foreground event is sent here, so the refresh can come only from the passing seconds.
  wait(5);
  EXPECT_FALSE(data().isPay);
  EXPECT_EQ(std::ranges::count(sentCommands(), GetUser::kCommand), 1);
  EXPECT_EQ(data().getGoldNum(), 77);

  // Two payments come back before either is credited; the refresh that shows the first leaves the mark on.
  hostPayReturn("1");
  hostPayReturn("1");
  // One credit for two returned payments: the reply is newer than the client's record but accounts
  // for only half of what is marked.
  editAccount([](server::Call& call) { credit(call, 60); });
  wait(3);
  EXPECT_TRUE(data().isPay);
  editAccount([](server::Call& call) {
    credit(call, 60);
    call.player().user().Gold = 88;
  });
  wait(10);
  EXPECT_FALSE(data().isPay);
  EXPECT_EQ(data().getGoldNum(), 88);
}

// Two payments of different packages are both credited before one refresh, which ends the mark: nothing is
// asked again.
TEST_F(Phone, ARefreshThatShowsTwoPaymentsEndsTheMark) {
  login();
  hostPayReturn("1");
  hostPayReturn("1");
  editAccount([](server::Call& call) {
    credit(call, 60);
    credit(call, 300);
  });
  data().Status = GameStatus::Hub;
  // A minute leaves ample time for another request, so a mark that counted refreshes rather than
  // credits would show up as a second GetUser.
  wait(60);
  EXPECT_FALSE(data().isPay);
  EXPECT_EQ(std::ranges::count(sentCommands(), GetUser::kCommand), 1);
}

TEST_F(Phone, ExitPromptClosesTheGameOnlyWhenConfirmed) {
  launchOn(Platform::Android);
  // Cancelling comes first because both rounds use one game, where an earlier quit request could
  // hide a wrong answer to the cancel.
  for (const bool confirms : {false, true}) {
    NativeBridge::createGameOut();
    tap(confirms ? "hostConfirm_Button" : "hostCancel_Button");
    EXPECT_EQ(game->director().quitRequested(), confirms);
  }
}

TEST_F(Phone, IosRemembersItsAccountUntilLogout) {
  launchOn(Platform::IPhone);
  LoginMgr::login();
  signInAs("ann");
  EXPECT_EQ(data().SdkList.puid, "ann");

  // A second launch over the same folder stands for a restart of the app. The account is taken
  // from storage, so no sheet appears.
  launch();
  LoginMgr::login();
  EXPECT_FALSE(shown("HostSheet"));
  EXPECT_EQ(data().SdkList.puid, "ann");
  LoginMgr::loginOut();
  // Logging out does not touch the session that is running. It shows at the next launch, when the
  // sheet is back and can be cancelled.
  EXPECT_EQ(data().SdkList.isLogin, 1);

  launch();
  int attempts = 0;
  upcalls().startGame.connect(*this, [&] { ++attempts; });
  LoginMgr::login();
  tap("hostCancel_Button");
  EXPECT_EQ(data().SdkList.isLogin, 0);
  // startGame is raised even though the login was cancelled.
  EXPECT_EQ(attempts, 1);
}

TEST_F(Phone, OldAccessTokenLeavesTheUserDefaults) {
  // The file must exist before the launch, which finds the token among the ordinary defaults.
  writeFileAtomically(folder.path() / "UserDefault.json", R"({"uid_Key":"ann","Access_Token_Key":"secret"})");
  launchOn(Platform::IPad);
  LoginMgr::login();
  EXPECT_THAT(readWholeFile(folder.path() / "UserDefault.json").value(), Not(HasSubstr("secret")));
  // A new DeviceStorage reads the folder afresh, so this proves that the token was written to the
  // credentials and not merely held in memory.
  EXPECT_EQ(DeviceStorage(folder.path()).credentials.getString("Access_Token_Key"), "secret");
}

TEST_F(Phone, EachAbsenceIsCountedOnce) {
  login();
  int away = 0;
  upcalls().secondPassed.connect(*this, [&](int seconds) { away += seconds; });
  const auto leaveFor = [this](Seconds time) {
    hostHomeKeyEvent(HomeKey::Background);
    clock->advance(time);
    hostHomeKeyEvent(HomeKey::Foreground);
  };
  leaveFor(300);
  leaveFor(20);
  wait(2);
  hostHomeKeyEvent(HomeKey::Foreground);
  leaveFor(-50);
  wait(2);
  // The total is 300 plus 20. Nothing is added for the foreground event that had no background
  // before it, nor for the absence in which the clock went back by 50.
  EXPECT_EQ(away, 320);
}

}  // namespace
}  // namespace dusk
