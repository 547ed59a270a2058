/*
 * Checks how a long update notice is cut into pages and how the title screen, the server list and
 * the first steps of a login behave. The notice tests call paginateNotice() alone and compare the
 * pieces it returns; the others run a game with a scene and tap through it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/widget/Widgets.h"
#include "hub/login/LoginScene.h"
#include "hub/login/ServerScene.h"
#include "hub/login/UpdateNoticLayer.h"
#include "support/GameTest.h"
#include "ui/text/PageIndexWidget.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

// Text that is estimated at just that many rows.
std::string rows(int count) {
  // Multiplying before dividing rounds down once for the whole text: 11 * 665 / 25 gives 292
  // characters, where 11 * (665 / 25) would give 286.
  std::string text;
  for (int i = 0; i < count * 665 / 25; ++i) text += "字";
  return text;
}

std::vector<std::vector<int>> startRows(const std::vector<NoticePage>& pages) {
  std::vector<std::vector<int>> starts;
  for (const NoticePage& page : pages) {
    starts.emplace_back();
    for (const NoticePiece& piece : page) starts.back().push_back(piece.row);
  }
  return starts;
}

TEST(UpdateNoticeTest, ParagraphsFillPagesOfElevenRows) {
  using Pages = std::vector<std::vector<int>>;
  // A notice of nothing but breaks still gives one page, with no piece on it.
  EXPECT_EQ(startRows(paginateNotice("</n></n>")), Pages(1));
  EXPECT_EQ(startRows(paginateNotice(rows(11) + "</n>尾")), (Pages{{0}, {0}}));
  // Thirty rows fill two pages of 11 and leave 8 for the third, where the next paragraph starts at
  // row 8.
  EXPECT_EQ(startRows(paginateNotice(rows(30) + "</n>尾")), (Pages{{0}, {0}, {0, 8}}));
}

TEST(UpdateNoticeTest, ACutRunKeepsItsColourAndItsText) {
  // Nine rows leave two on the first page, so the four red rows are cut in the middle of their
  // run.
  const auto pages = paginateNotice(rows(9) + "</n>前<red>" + rows(4) + "</red>后");
  ASSERT_EQ(pages.size(), 2u);
  const Paragraph& head = pages[0].back().runs;
  const Paragraph& tail = pages[1].front().runs;
  EXPECT_EQ(head.back().color, TextColor::red);
  EXPECT_EQ(tail.front().color, TextColor::red);
  EXPECT_EQ(joinRuns(head) + joinRuns(tail), "前" + rows(4) + "后");
}

using LoginTest = GameTest;

TEST_F(LoginTest, ALongNoticeTurnsItsPages) {
  scene().add<UpdateNoticLayer>(rows(30));
  auto& pages = getWidget<PageView>(scene(), "content_PageView");
  EXPECT_EQ(pages.itemCount(), 3);
  EXPECT_NE(shown("right_Image"), nullptr);
  // The view counts its pages from 0 and the dots from 1, so page 2 reads as 3.
  pages.scrollToPage(2);
  wait(1);
  EXPECT_EQ(dynamic_cast<PageIndexWidget&>(*shown("dots_Node")->children().front()).getCurPageIndex(), 3);
}

TEST_F(LoginTest, TheServerListHasPagesOfTen) {
  GetServerList::Reply reply;
  // 23 servers make pages of 10, 10 and 3. The third therefore has a Button_3, which is server 23,
  // but no Button_4.
  for (int id = 1; id <= 23; ++id) reply.List.push_back({id, fmt::format("{}区", id), id % 5});
  scene().add<ServerScene>(reply);
  wait(0.5);
  EXPECT_EQ(shown("Button_top1"), nullptr) << "nothing is recommended or chosen";
  EXPECT_EQ(shown("Button_Change4"), nullptr);
  tap("Button_Change3");
  EXPECT_EQ(shown("Button_4"), nullptr);
  tap("Button_3");
  wait(0.5);
  EXPECT_EQ(data().ServerList.Id, 23);
  EXPECT_EQ(shown("ServerScene"), nullptr);
}

TEST_F(LoginTest, AServerUnderMaintenanceLeavesThePlayerOnTheTitleScreen) {
  game->start();
  awaitReplies();
  network->replaceReply(ReplyEnvelope{}.toBody());
  LoginScene::getLayer()->startGame();
  awaitReplies();
  EXPECT_EQ(toast(), "该服务器维护中");
  EXPECT_EQ(data().Status, GameStatus::Login);
}

TEST_F(LoginTest, APhoneLogsInToItsPlatformFirst) {
  options.build.platform = Platform::Android;
  launch().start();
  awaitReplies();
  LoginScene::getLayer()->startGame();
  awaitReplies();
  // No other command may go out until the platform's sheet, which is now up, has been dealt with.
  EXPECT_THAT(sentCommands(), ElementsAre(GetLoginInfo::kCommand));
  EXPECT_NE(shown("HostSheet"), nullptr);
}

}  // namespace
}  // namespace dusk::test
