/*
 * Checks the item popup, from the growth of its columns to the rows that BackpageHelper writes
 * into them, and the display of a rise in power. Tests with goods prepare an account on the server
 * side, log in so that the client receives it, and then open a popup for the ids they noted.
 * rowsOf() turns a column into plain strings, so comparisons, arrows and green marks can be
 * checked as text.
 */
#include "UiTest.h"
#include "player/PlayMgr.h"
#include "support/Stock.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/DetailSections.h"
#include "ui/details/ItemDetails.h"
#include "ui/screen/RequestShield.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using Rows = std::vector<std::string>;

class ItemPopup : public UiTest {
 protected:
  BackpageInfoLayer& open() { return scene().add<BackpageInfoLayer>(); }
  static ListView& listOf(const InfoColumn& column) {
    return column.background().get<ListView>("info_ListView");
  }

  // Each row as its texts, with "+" or "-" for an arrow and "*" after what is green.
  static Rows rowsOf(const InfoColumn& column) {
    Rows rows;
    for (const Node* row : listOf(column).items()) {
      std::string& line = rows.emplace_back();
      // Texts are joined by a space, while an arrow is added directly to the text before it, so a
      // better level reads 初始等级 8+. Hidden parts are skipped, because a row may hold an arrow that
      // isn't in use.
      for (const Node* part : row->children()) {
        if (!part->isVisible()) continue;
        if (const auto* text = dynamic_cast<const Text*>(part); text && !text->text().empty()) {
          line +=
              (line.empty() ? "" : " ") + text->text() + (text->textColor() == TextColor::green ? "*" : "");
        } else if (const auto* image = dynamic_cast<const ImageView*>(part)) {
          if (image->imageName() == "Pic_arrowup_commom.png") line += "+";
          if (image->imageName() == "Pic_arrowdown_common.png") line += "-";
        }
      }
    }
    return rows;
  }
};

// Estimated at three lines of either description row's width.
constexpr const char* kThreeLines = "这一段说明很长很长很长很长很长很长很长很长很长，折成三行。";

TEST_F(ItemPopup, GrowsDownwardsToItsCapsAndThenScrolls) {
  InfoColumn& column = open().info();
  const Rect header = column.header().worldRect();
  // The height without rows, to which the list's height is added as the popup grows.
  const float emptyHeight = column.background().contentSize().height;
  column.addSkillDesc("一行");
  const float oneLine = listOf(column).contentSize().height;
  column.addSkillDesc(kThreeLines);
  // Rows take the estimated count of lines, whatever the text wraps to.
  EXPECT_FLOAT_EQ(listOf(column).contentSize().height, 4 * oneLine);
  EXPECT_FLOAT_EQ(column.background().contentSize().height,
                  emptyHeight + listOf(column).contentSize().height);

  // Thirty more rows exceed both caps: the list stops at 460 and the background at 570, and the
  // remainder can be scrolled.
  for (int i = 0; i < 30; ++i) column.addProperInfo({"名"}, {"值"});
  wait(0.1);
  EXPECT_EQ(listOf(column).contentSize().height, 460);
  EXPECT_EQ(column.background().contentSize().height, 570);
  EXPECT_GT(listOf(column).maxScrollOffset(), 0);
  // The header staying in place shows that the background grew downwards and not from its middle.
  EXPECT_NEAR(column.header().worldRect().origin().y, header.origin().y, 0.01);

  // A tap outside the column closes the popup.
  tap(Vec2{5, 5});
  EXPECT_FALSE(shown("BackpageInfoLayer"));
}

TEST_F(ItemPopup, ALockRowStandsOutOfItsDescriptionsLines) {
  InfoColumn& column = open().info();
  column.addSkillDesc("一行");
  column.addSkillDescType2(
      "一行", [] {}, false);
  column.addSkillDescType2(
      kThreeLines, [] {}, false);
  const std::vector<Node*> rows = listOf(column).items();
  ASSERT_EQ(rows.size(), 3u);
  const float oneLine = rows[0]->contentSize().height;
  // A lock row is 15 higher than its lines need, and its inner background 10 higher. The extra is
  // the same for one line and for three, so it isn't multiplied with the lines.
  EXPECT_FLOAT_EQ(rows[1]->contentSize().height, oneLine + 15);
  EXPECT_FLOAT_EQ(rows[2]->contentSize().height, 3 * oneLine + 15);
  EXPECT_FLOAT_EQ(static_cast<Widget*>(rows[2])->get("DescBg_Image").contentSize().height, 3 * oneLine + 10);
}

TEST_F(ItemPopup, TheLookOfALockRowFollowsItsState) {
  open().info().addProperInfoType2({"名"}, {"值"}, note("toggle"));
  const auto looksLocked = [&] {
    return widget<ImageView>("lock_Image").imageName() == "Pic_lightLock_packbackLayer.png";
  };
  wait(0.1);
  tap("lock_Image");
  // The row starts out free. This tap locked it, but the picture changes only when the padlock has
  // finished shutting.
  EXPECT_FALSE(looksLocked());
  // Frees it again in the middle of that movement. The wait is there to catch a locked picture
  // that arrives late from the first tap.
  tap("lock_Image");
  wait(1);
  EXPECT_FALSE(looksLocked()) << "it was freed while the padlock was still shutting";
  tap("lock_Image");
  wait(1);
  EXPECT_TRUE(looksLocked());
  // Each tap reached the callback, including the one during the movement.
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(ItemPopup, ComparesGunsOfOneKindAndCountsAShorterReloadAsBetter) {
  // Filled inside editAccount and used after login, so the lambda has to take them by reference.
  PackId worn{}, better{}, sniper{};
  editAccount([&](Call& call) {
    worn = giveWorn(call, rifleItem(1));
    better = give(call, rifleItem(6, 8));
    // The part in the loader is what shortens the reload; the special property set next gives the
    // gun a section that the worn one lacks.
    call.player().goods(better).Parts[COMPONENT_TYPE::LOADER] = ItemId{44'001'001};
    call.player().goods(better).Special1 = 1;
    sniper = give(call, gunItem(GUN_TYPE::SNIPER, 1));
  });
  login();
  BackpageInfoLayer& popup = open();
  BackpageHelper::createPageInfoLayerById(popup, better, worn, kLeadHero, {});
  const Rows mine = rowsOf(popup.info());
  const Rows theirs = rowsOf(popup.compare());
  EXPECT_THAT(mine[1], MatchesRegex("初始等级 8\\+ 基础战力 [0-9]+\\+"));
  EXPECT_THAT(mine[3], MatchesRegex("伤害值 [0-9.]+\\+"));
  EXPECT_THAT(theirs[3], MatchesRegex("伤害值 [0-9.]+-"));
  // A shorter reload is better, so the smaller number carries the upward arrow and the larger one
  // in the other column the downward arrow.
  EXPECT_THAT(mine[6], MatchesRegex("装弹时间 [0-9.]+\\+"));
  EXPECT_THAT(theirs[6], MatchesRegex("装弹时间 [0-9.]+-"));
  EXPECT_THAT(mine, testing::IsSupersetOf({"特殊属性", "技能"}));
  EXPECT_THAT(theirs, testing::Not(Contains("特殊属性")));

  BackpageInfoLayer& alone = open();
  BackpageHelper::createPageInfoLayerById(alone, sniper, worn, kLeadHero, {});
  // Guns of different kinds aren't compared, so the second column stays hidden.
  EXPECT_FALSE(alone.compare().background().isVisible());
  BackpageInfoLayer& preview = open();
  BackpageHelper::createWeaponPreview(preview, rifleItem(1));
  // The pattern has to match the whole row, so this also proves that a preview has no arrow.
  EXPECT_THAT(rowsOf(preview.info())[3], MatchesRegex("伤害值 [0-9.]+"));
}

TEST_F(ItemPopup, ShowsWhatIsWornOfASuitAndNoPowerForAVehicle) {
  PackId helmet{}, shoes{}, vehicle{};
  editAccount([&](Call& call) {
    // Two pieces of the suit are worn, and the shoes stay in the backpack.
    helmet = giveWorn(call, helmetItem(3));
    giveWorn(call, clothItem(EQUIP_TYPE::UPCLOTH, 3));
    shoes = give(call, clothItem(EQUIP_TYPE::SHOE, 3));
    vehicle = give(call, kVehicleItem);
  });
  login();
  const auto rowsFor = [&](PackId id) {
    BackpageInfoLayer& popup = open();
    BackpageHelper::createPageInfoLayerById(popup, id, {}, kLeadHero, {});
    return rowsOf(popup.info());
  };
  // Of the four pieces and the first row of each of the three steps.
  const auto greens = [](const Rows& rows) {
    std::string marks;
    const auto suit =
        std::ranges::find_if(rows, [](const std::string& row) { return row.ends_with("套装"); });
    // The four pieces are the rows right after the suit's title, which must therefore be present.
    for (int piece = 1; piece <= 4; ++piece) marks += suit[piece].ends_with('*') ? '1' : '0';
    for (const char* step : {"蓝1级属性(2)", "蓝1级属性(3)", "蓝1级属性(4)"}) {
      // Looks at the row after the step's title. If the title is absent, the index becomes size()
      // + 1 and at() throws.
      marks += rows.at(std::ranges::find(rows, step) - rows.begin() + 1).ends_with('*') ? '1' : '0';
    }
    return marks;
  };
  // The helmet and the upper garment are worn, which marks the first two pieces and reaches the
  // step for two. The shoes aren't worn, so their popup marks just their own place and no step.
  EXPECT_EQ(greens(rowsFor(helmet)), "1100100");
  EXPECT_EQ(greens(rowsFor(shoes)), "0001000");
  EXPECT_THAT(rowsFor(vehicle),
              ElementsAre("战斗力", "初始等级 1 基础战力 无", "属性", "生命值 6%", "伤害值 6%"));
}

// The forge speaks of the wearer's suit even for a piece that is not of it.
TEST_F(ItemPopup, AWornPieceCanShowTheSuitOfItsWearer) {
  PackId helmet{};
  editAccount([&](Call& call) {
    // The helmet belongs to no suit, while the other two pieces share one. That makes the piece's
    // own view empty and leaves something to show in the wearer's view.
    helmet = giveWorn(call, helmetItem(1));
    giveWorn(call, clothItem(EQUIP_TYPE::UPCLOTH, 3));
    giveWorn(call, clothItem(EQUIP_TYPE::DOWNCLOTH, 3));
  });
  login();
  const GoodsRecord& piece = *PlayMgr::getInstance().getEquipIdData(helmet);
  const auto rowsFor = [&](BackpageHelper::SuitView view) {
    BackpageInfoLayer& popup = open();
    BackpageHelper::addSuitSection(popup.info(), piece, view);
    return rowsOf(popup.info());
  };
  EXPECT_THAT(rowsFor(BackpageHelper::SuitView::OwnSuit), testing::IsEmpty());
  const Rows rows = rowsFor(BackpageHelper::SuitView::WearersSuit);
  // Stops the test here if there are too few rows, because the iterators below reach up to the
  // fifth.
  ASSERT_GE(rows.size(), 5u);
  EXPECT_TRUE(rows[0].ends_with("套装"));
  // Pieces two and three are worn. The helmet's place isn't green, although something is worn
  // there, because it isn't part of this suit.
  EXPECT_THAT((Rows{rows.begin() + 1, rows.begin() + 5}),
              testing::ElementsAre(testing::Not(testing::EndsWith("*")), testing::EndsWith("*"),
                                   testing::EndsWith("*"), testing::Not(testing::EndsWith("*"))));
  EXPECT_THAT(rows, Contains("白1级属性(2)"));
}

class PowerRise : public UiTest {
 protected:
  // Has to be declared before the shield, which is built from nodes of this layout; members are
  // initialised in the order of their declaration.
  Layout& layout = scene().add<Layout>("backPackageLayer.csb");
  RequestShield shield{scene(), layout.get("upgrademilPowerBg_Image"), layout.root()};
};

TEST_F(PowerRise, CountsToTheNewPowerFloatsTheRiseAndEndsByItself) {
  shield.raise();
  shield.showRise(1000, 1120);
  wait(0.2);
  // The numbers don't appear at once: after 0.2 seconds the shield is up but there is nothing on
  // it.
  EXPECT_FALSE(shown("milPowerBg"));
  wait(1.2);
  Rows numbers;
  for (Node* number : widget<Widget>("milPowerBg").children()) {
    numbers.push_back(dynamic_cast<AtlasText&>(*number).text());
  }
  // The first number has counted up to the new power, and the second is the difference, 1120 -
  // 1000.
  EXPECT_THAT(numbers, ElementsAre("1120", ":120"));  // ':' is the strip's plus
  wait(1.5);
  EXPECT_FALSE(shown("milPowerBg"));
  // At 2.9 seconds the numbers are gone but the shield still blocks taps; by 3.7 it has gone too.
  EXPECT_TRUE(shown("RequestShield"));
  wait(0.8);
  EXPECT_FALSE(shown("RequestShield"));
}

TEST_F(PowerRise, ATapEndsItAndNoRiseShowsNothing) {
  shield.raise();
  shield.showRise(1000, 2000);
  wait(0.6);
  // Ends the display in the middle of the count, and the shield goes in the same moment.
  tap(Vec2{5, 5});
  EXPECT_FALSE(shown("RequestShield"));
  // Without a raise() first, a rise shows nothing.
  shield.showRise(1000, 2000);
  wait(1);
  EXPECT_FALSE(shown("milPowerBg"));

  shield.raise();
  // Equal values leave nothing to show, so the shield has to drop immediately and not wait for a
  // display that never starts.
  shield.showRise(1000, 1000);
  EXPECT_FALSE(shown("RequestShield"));
}

}  // namespace
}  // namespace dusk::test
