/*
 * Plays the daily sign-in over two days: it signs once, tries to claim again, moves the clock on
 * and signs the next day. The screen's texts are checked against the requests sent and the
 * server's own month record.
 */
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Daily.h"
#include "server/model/DailyRecords.h"

namespace dusk::test {
namespace {

class SignInJourney : public BackpackJourney {
 protected:
  void openSignIn() { play({"tap Button_qd", "until Button_get1 5", "wait 1"}); }
  void closeScreen() { play({"tap Button_return", "wait 1"}); }
  // Counts on the server's record, so it does not depend on what the client shows.
  std::size_t daysSigned() {
    std::size_t days = 0;
    edit([&](server::Call& call) { days = call.record<server::SignInMonth>().Days.size(); });
    return days;
  }
};

TEST_F(SignInJourney, TodayIsSignedOnceAndTheNextDayAgain) {
  enterHub(12, [](server::Call&) {});
  openSignIn();
  EXPECT_TRUE(sees("\"累计签到0次\"") && sees("\"领取并签到\""));
  tap("Button_get1");
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  EXPECT_TRUE(sees("\"累计签到1次\""));
  EXPECT_TRUE(sees("\"已领取\""));
  tap("Button_get1");
  EXPECT_EQ(sent(ClaimSignIn::kCommand).size(), 1u) << "a claimed button takes no taps";
  tap("Button_title2");
  // On the second tab the same button name stands for another reward.
  tap("Button_get1");
  EXPECT_EQ(sent(ClaimSignIn::kCommand).size(), 1u) << "three sign-ins are needed";
  closeScreen();

  // One whole day, 86400 seconds, passes while the screen is closed; the reopened screen must
  // offer the new day.
  pilot().clock().advance(24 * 3600);
  openSignIn();
  tap("Button_get1");
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  EXPECT_TRUE(sees("\"累计签到2次\""));
  EXPECT_EQ(daysSigned(), 2u);
  expectSameAfterLogin();
  openSignIn();
  EXPECT_TRUE(sees("\"累计签到2次\"") && sees("\"已领取\""));
}

}  // namespace
}  // namespace dusk::test
