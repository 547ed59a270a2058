/*
 * Checks the helpers that turn table rows, amounts, times and positions into what the screens
 * show. Most are plain functions called with small inputs, chosen at the edge where the answer
 * changes. Those that value a weapon or check the gold also read the player model, so it is filled
 * first.
 */
#include "ModelTest.h"
#include "player/CalUtil.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"

namespace dusk::test {
namespace {

using namespace DataHelper;
using namespace DataJsonHelper;
using namespace sample;
using testing::ElementsAre;

using Lookups = ModelTest;

TEST_F(Lookups, AnswerForCurrenciesAndUnknownItemsToo) {
  const ItemId unknown{999};
  EXPECT_EQ(DataJsonHelper::getGoodsInfoByItemId(item::kGold)->Name, "金币");
  EXPECT_EQ(getGoodsTypeByItemId(item::kExp), GoodsType::PROP);
  EXPECT_EQ(getGoodsTypeByItemId(unknown), GoodsType::INVALID);
  EXPECT_EQ(getQualityFramePathByItemId(kRifle), "interface/common/frame/weapon/yellow.png");
  EXPECT_EQ(getQualityFramePathByItemId(item::kSilver), "interface/common/frame/goods/white.png");
  // An unknown item does not fail: the frame path stops at its folder, and the icons fall back to
  // the locked picture.
  EXPECT_EQ(getQualityFramePathByItemId(unknown), "interface/common/frame/");
  EXPECT_EQ(getGoodsIconPathByItemId(unknown), "locked.png");
  EXPECT_EQ(getGoodsBigIconPathByItemId(unknown), "resource/image/big_icon/locked.png");
}

TEST_F(Lookups, SuitStepsComeInOrder) {
  const auto step = [](int order) { return testing::Field(&SuitIdRow::Order, order); };
  EXPECT_THAT(getSuitListBySuitId(7), ElementsAre(step(1), step(2), step(3)));
  EXPECT_EQ(getSuitNameListByItemId(piece(7, EQUIP_TYPE::SHOE)).at(EQUIP_TYPE::EQUIP_SUIT), "幽魂套装");
  EXPECT_TRUE(getSuitNameListByItemId(kCostume).empty());
}

TEST_F(Lookups, AttributeListsJoinTheRangeAndMarkPercentages) {
  std::vector<std::string> lines;
  for (const Attribute& attribute :
       listAttributes({{.BulletSpeed = 2000, .BulletTime = 0.59, .Hurt = 15}, 0, 0, 0, 0, 2, 3, 15})) {
    lines.push_back(std::string(attribute.name) + " " + attribute.text());
  }
  // Speed and time are joined into one range, 2000 * 0.59 = 1180, and their percentages are
  // multiplied as well, 2 * 3 = 6. Values of zero give no line.
  EXPECT_THAT(lines, ElementsAre("Hurt 15", "HurtPer 15%", "FiringRange 1180", "FiringRangePer 6%"));
}

TEST_F(Lookups, AnUnownedWeaponIsValuedForTheLeadHeroAndTellsEachSkillOnce) {
  // The weapon is valued for the lead hero, so the heroes have to be there even though the pack is
  // empty.
  login({});
  const WeaponDetailInfo info = createWeaponHadNoBuyDetailInfo(kRifle).value();
  EXPECT_EQ(std::tie(info.power, info.basePower), std::tuple(44, 45));
  EXPECT_THAT(info.specials, ElementsAre(4));
  EXPECT_THAT(info.skills, ElementsAre("迟缓：减速10%，持续2秒"));
  std::vector<std::string_view> order;
  for (const auto& line : info.attributes) order.push_back(line.attribute.name);
  EXPECT_THAT(order, ElementsAre("Hurt", "ShootSpeed", "BulletBox", "KreloadTime", "FiringRange"));
  EXPECT_FALSE(createWeaponHadNoBuyDetailInfo(kTank));
  // The bars separate the pieces, and a leading red is taken off the text and becomes its colour.
  EXPECT_THAT(parserSkillDesListBySkillInfoDesc("a|redb|c"),
              ElementsAre(SkillTextPiece{"a"}, SkillTextPiece{"b", Color{255, 0, 0}}, SkillTextPiece{"c"}));
}

TEST_F(Lookups, ARechargeIsOfferedOnlyWhenGoldRunsShort) {
  std::vector<std::optional<int>> offers;
  signals.goldShort.connect(*this, [&](std::optional<int> zOrder) { offers.push_back(zOrder); });
  user.Gold = 50;
  EXPECT_TRUE(checkIfGoldEnough(50));
  // Having exactly the price is enough, and one gold short is not. Only the failed check sends the
  // signal, with the layer order that it was given.
  EXPECT_FALSE(checkIfGoldEnough(51, 99999));
  EXPECT_THAT(offers, ElementsAre(99999));
}

TEST_F(Lookups, AmountsAndTimesAsText) {
  // The time is read once, so that all the cases below are measured from the same second. Each
  // limit is tried on both sides: 999999 stays in digits while 1000000 is shortened, and 86399
  // seconds ago is given in hours while 86400 is given as a date. Exactly 60 seconds are still
  // written as seconds, a moment in the future reads as one second ago, and an amount without an
  // item is left out.
  const std::int64_t now = clock->wholeSeconds();
  const DateTexts yesterday = getYear_Month_Day(now - 86400);
  const std::pair<std::string, std::string> cases[] = {
      {listAmounts(AmountToast::Rebuilt, {{kRifle, 2}, {ItemId{}, 1}, {item::kSilver, 1000}}),
       "重造成功，消耗：步枪：x2，银币：1000"},
      {convertNum(999999).text, "999999"},
      {convertNum(1000000).text, "100万"},
      {getTimeFormat(86400), "24时0分"},
      {getTimeFormat(3725), "1时2分"},
      {getTimeFormat(125), "2分5秒"},
      {getTimeFormat(60), "60秒"},
      {getTimeFormat3(3725), "01:02:05"},
      {getTimeFormat2(now + 5), "1秒前"},
      {getTimeFormat2(now - 86399), "23小时前"},
      {getTimeFormat2(now - 86400), yesterday.month + "月" + yesterday.day + "日"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  clock->advance(1'718'452'800 - clock->now());  // 15 June 2024
  // This is the day of the week, not the month: 15 June 2024 is a Saturday, the sixth day. With an
  // argument it answers for that day of the current month, and the 9th is a Sunday, which counts
  // as 7 rather than 0.
  EXPECT_EQ(getWeekMonth(), 6);
  EXPECT_EQ(getWeekMonth(9), 7);
  EXPECT_EQ(getYear_Month_Day(clock->wholeSeconds()).month, "06");
}

TEST_F(Lookups, LinesAreEstimatedFromCharacterCounts) {
  EXPECT_EQ(getRawNum("暮色防线", 100, 20), 1);
  EXPECT_EQ(getRawNum("0123456789", 50, 20), 3);
  // The last argument says how many lines go into the head. One line of 60 holds 暮色a, because
  // another character of 20 would not fit; with 0 lines the whole text is the tail.
  const SplitText split = getRawNum("暮色a防线", 60, 20, 1);
  EXPECT_EQ(std::tie(split.lines, split.head, split.tail), std::tuple(2, "暮色a", "防线"));
  EXPECT_EQ(getRawNum("暮色", 60, 20, 0).tail, "暮色");
}

TEST_F(Lookups, Geometry) {
  Node& near = scene().add<Node>();
  Node& far = scene().add<Node>();
  far.setPosition(-30, 40);
  EXPECT_EQ(CalUtil::calTwoNodeDis(&near, &far), 50);
  EXPECT_EQ(CalUtil::calTwoPosDeg({0, 0}, {0, 10}), 90);
  EXPECT_EQ(CalUtil::calTwoPosDeg({0, 0}, {-10, 0}), 180);
  EXPECT_EQ(CalUtil::calTwoNodeDeg(&near, nullptr), 0);
  director.setVisibleSize({1136, 640});
  // The visible width is 1136 against a design width of 960. Half of the difference, 88, is added
  // to x, and y stays as it is.
  EXPECT_EQ(CalUtil::convertPos({200, 250}), Vec2(288, 250));
}

}  // namespace
}  // namespace dusk::test
