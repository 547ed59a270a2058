/*
 * Checks the ordinary life of a request: its bytes, the account and token it carries, its place in
 * the queue, and what happens to its reply. The send helper puts a command into the queue through
 * socketInit::create and notes the outcome in heard, while sent and network->posted hold what went
 * out. One command is under way at a time, others wait, and a repeat of a waiting one is dropped.
 * Replies, errors and even a callback that throws must each let the queue move on. The last tests
 * cover the error reports of phones and what the log may contain.
 */
#include <gmock/gmock.h>

#include "app/host/DesktopHost.h"
#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/request/ErrorText.h"
#include "core/request/RequestLayer.h"
#include "rules/protocol/Encoding.h"
#include "rules/protocol/commands/Account.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Request : public test::GameTest {
 protected:
  // Notes in `heard` how the command ended.
  template <Command C>
  void send(const C& command) {
    // A command sent without this helper leaves no trace in heard, which some tests use to keep
    // their lists short.
    socketInit::create(
        command, [this](const auto&) { heard.push_back(fmt::format("ok {}", C::kCommand)); },
        [this](const ReplyEnvelope& reply) { heard.push_back("error " + reply.ErrCode); });
  }

  std::vector<std::string> heard;
};

// These bytes were worked out by hand, so that client and server cannot drift away from the protocol
// together.
TEST_F(Request, WireFormIsFixed) {
  // The login request carries this secret, so it is emptied to give bytes that do not depend on
  // it. The bytes also hold the clock's time, which the fixture keeps fixed.
  Configuration::getInstance().build.desktopSecret = "";
  send(GetLoginInfo{.GxId = 7});
  awaitReplies();
  EXPECT_THAT(network->posted,
              ElementsAre(Configuration::getInstance().HTTP_URL +
                          "eyJjIjoxLCJwIjp7Ikd4SWQiOjcsIlBUSWQiOiIxMDAwMDAxIiwiQ2hhbm5lbCI6MSwiVG9ja2VuIjoiIn"
                          "0sInQiOjE3MDAwMDAwMDAwLCJ1IjoiLTEiLCJtIjoxLCJkIjoiIiwiVGsiOiIiLCJ2IjoiLy8xIiwicyI6"
                          "ImYzYzgwZmY3ZmY3YWEwNWExMjdjZTMxMWE1YjA1YWUwIn0="));
  EXPECT_THAT(heard, ElementsAre("ok 1"));

  network->replaceReply(
      "eyJFcnJDb2RlIjoiIiwiUCI6eyJTZXJ2ZXIiOnsiSWQiOiI5IiwiTmFtZSI6Im5vcnRoIn0sIkd4SWQiOjh9fQ==");
  GetLoginInfo::Reply reply;
  socketInit::create(GetLoginInfo{}, [&](const GetLoginInfo::Reply& answer) { reply = answer; });
  awaitReplies();
  // The ten digits of the time, 1700000000, are followed by 1, since one reply has been received.
  // The first request ended in 0.
  EXPECT_EQ(sent.back().t, "17000000001");
  EXPECT_EQ(reply.Server.Id, 9);
  EXPECT_EQ(reply.Server.Name, "north");
  EXPECT_EQ(reply.GxId, 8);
}

TEST_F(Request, LoginCommandsCarryTheAccountAndLaterOnesTheToken) {
  // Sent before there is a token, this is refused with 760. The same command succeeds once the
  // login reply has supplied one.
  send(EnterGame{});
  awaitReplies();
  // This reply is not noted in heard, so the list below holds just the two EnterGame results.
  socketInit::create(GetLoginInfo{}, [](const GetLoginInfo::Reply& reply) { data().Token = reply.Token; });
  send(EnterGame{});
  awaitReplies();
  EXPECT_EQ(sent[0].p["PTId"], wire::Value(options.build.desktopAccount));
  EXPECT_EQ(sent[0].p["Mac"], wire::Value(options.build.fallbackDeviceId));
  EXPECT_EQ(sent[0].p["DeviceType"], wire::Value("小米"));
  EXPECT_TRUE(sent[0].p["Tocken"].isNull());
  // The desktop proves its account with the secret that it keeps, and enters with the ticket it earns.
  EXPECT_EQ(sent[1].p["Tocken"], wire::Value(Configuration::getInstance().build.desktopSecret));
  EXPECT_EQ(sent[2].Tk, data().Token);
  EXPECT_THAT(heard, ElementsAre("error 760", "ok 3"));
  heard.clear();

  login();
  send(GetUser{});
  awaitReplies();
  // After login a command names no account in its parameters. The user id and the token in the
  // envelope identify it instead.
  EXPECT_EQ(sent[0].p.dump(), "{}");
  EXPECT_EQ(sent[0].u, data().userList.UId);
  EXPECT_EQ(sent[0].Tk, data().Token);
  EXPECT_THAT(heard, ElementsAre("ok 56"));
}

TEST_F(Request, OthersWaitAndRepeatsAreDropped) {
  login();
  // This first GetUser notes nothing for itself, so an "ok 56" in the list would mean that the
  // repeat on the next line had been sent.
  socketInit::create(GetUser{}, [this](const auto&) { send(GetServerList{}); });
  send(GetUser{});
  send(GetPack{});
  send(GetPack{});
  send(GetLoginInfo{});
  // The first command leaves at once, within the call that creates it, and the others wait for its
  // reply.
  EXPECT_THAT(sentCommands(), ElementsAre(56));
  awaitReplies();
  // What the callback sent goes first.
  EXPECT_THAT(heard, ElementsAre("ok 2", "ok 53", "ok 1"));
}

TEST_F(Request, WaitingOverlayBlocksTouchesAndShowsItsSpinnerLate) {
  login();
  int taps = 0;
  // Lies under the overlay and claims nothing; it counts the touches that get through.
  scene().add().onTouch({.began = [&](const Touch&) { return ++taps, TouchClaim::Ignore; }});
  network->delayReply(3);
  send(GetUser{});
  wait(1.9);
  // Touches are blocked from the start, though the spinner comes up only after two seconds. A
  // quick reply thus passes without a flicker, yet nothing can be tapped meanwhile.
  tap(Screen::center());
  EXPECT_FALSE(shown("spinner"));
  wait(0.2);
  EXPECT_TRUE(shown("spinner"));
  awaitReplies();
  EXPECT_EQ(taps, 0);
  tap(Screen::center());
  EXPECT_EQ(taps, 1);
}

TEST_F(Request, ModelHalfRunsAfterItsScreenHasClosed) {
  login();
  for (const bool closes : {false, true}) {
    heard.clear();
    Node& screen = scene().add();
    // The view half is tied to the screen node and is dropped with it, while the model half runs
    // either way, so that the data stays current.
    socketInit::create(GetUser{}, screen,
                       {.model = [this](const auto&) { heard.push_back("model"); },
                        .view = [this](const auto&) { heard.push_back("view"); }});
    if (closes) screen.removeFromParent();
    awaitReplies();
    EXPECT_EQ(heard,
              closes ? std::vector<std::string>{"model"} : std::vector<std::string>({"model", "view"}));
  }
}

// A body that is no reply at all is a failed transfer (see the recovery tests).
TEST_F(Request, ErrorRepliesBecomeErrorsAndTheQueueGoesOn) {
  // The code's text comes from the error table. A number without an entry is added to the fallback
  // text, a code that is not a number is left out of it, and a reply with no code at all counts as
  // 0.
  const struct {
    std::string body;
    std::string code;
    std::string toast;
  } cases[] = {
      {base64_encode(R"({"ErrCode":"111"})"), "111", errorText(ErrorCode::SilverShort)},
      {base64_encode(R"({"ErrCode":"98765"})"), "98765", "未找到错误代码98765"},
      {base64_encode(R"({"ErrCode":"what"})"), "what", "未找到错误代码"},
      {base64_encode(R"({"P":{}})"), "0", errorText(ErrorCode::NoCode)},
  };
  login();
  for (const auto& [body, code, text] : cases) {
    heard.clear();
    // A toast left from the case before could otherwise be taken for this one's.
    GameMgr::removeAlert();
    network->replaceReply(body);
    send(GetUser{});
    // Only the next reply is replaced, so this command gets a real answer and proves that the
    // queue went on.
    send(GetPack{});
    awaitReplies();
    EXPECT_THAT(heard, ElementsAre("error " + code, "ok 53")) << body;
    EXPECT_EQ(toast(), text);
    EXPECT_FALSE(shown("WaitingLayer"));
  }
}

TEST_F(Request, CallbackThatThrowsDoesNotStrandTheQueue) {
  login();
  // The exception is caught on the way and lands in errors. The request still has to count as
  // finished, or GetPack would wait forever.
  socketInit::create(GetUser{}, [](const auto&) { throw std::runtime_error("broken screen"); });
  send(GetPack{});
  awaitReplies();
  EXPECT_THAT(heard, ElementsAre("ok 53"));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken screen"));
  // A desktop sends no report.
  EXPECT_THAT(sentCommands(), ElementsAre(56, 53));
}

TEST_F(Request, PhonesReportErrorsAtMostOnceInFiveSeconds) {
  options.build.platform = Platform::Android;
  launch();
  // The errors come at 0, 4 and 5 seconds. The second falls within five seconds of the first
  // report and is dropped, and the third is reported again, which makes two.
  for (const Seconds pause : {4, 1, 1}) {
    game->director().trap([] { throw std::out_of_range("no such row"); });
    wait(pause);
  }
  errors.clear();
  ASSERT_THAT(sentCommands(), ElementsAre(901, 901));
  EXPECT_THAT(*sent[0].p["Code"].as<std::string>(),
              HasSubstr(" ERROR-mode:3,/-:std::out_of_range: no such row\n"));
  EXPECT_EQ(toast(), "");
}

TEST_F(Request, OnlyTheDebugLogShowsTrafficAndItHoldsNoToken) {
  // Each run launches anew, so that a change to options.debug takes effect. The platform token is
  // set by hand to give the log a known value to be searched for.
  const auto logOfALogin = [this] {
    launch();
    data().setSdkData({.token = game->host().secretFor(options.build.desktopAccount)});
    testing::internal::CaptureStderr();
    send(GetLoginInfo{});
    awaitReplies();
    login();
    send(GetUser{});
    awaitReplies();
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(logOfALogin(), Not(HasSubstr("send 56")));

  options.debug = true;
  const std::string log = logOfALogin();
  EXPECT_THAT(log, HasSubstr("send 56"));
  EXPECT_THAT(log, HasSubstr("['PTId'] = '1000001',"));
  EXPECT_THAT(log, Not(HasSubstr(data().Token)));
  EXPECT_THAT(log, Not(HasSubstr(*data().SdkList.token)));
  // The encoded request carries the token as well. Its first twenty characters are enough to tell
  // whether the raw body was logged.
  EXPECT_THAT(log, Not(HasSubstr(sent[0].toPayload().substr(0, 20))));
}

}  // namespace
}  // namespace dusk
