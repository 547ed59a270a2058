/*
 * Checks the item cells that DataHelper fills and the tooltip that PropDescLayer shows during a
 * press. The fixture owns one cell, and most tests fill it several times, so what an earlier fill
 * left behind counts as much as what the last one shows. Stock goes into PlayMgr through own()
 * before a fill that depends on it, since the helpers take the held count and the remaining time
 * from there.
 */
#include "engine/input/TouchDispatcher.h"
#include "player/PlayMgr.h"
#include "ui/UiTest.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/text/TextRun.h"

namespace dusk::test {
namespace {

class CellsTest : public UiTest {
 protected:
  CellsTest() { cell.setPosition(45, 300); }

  void addLabels() {
    for (const char* name : {"Lv_Text", "Num_Text"}) cell.add<Text>().setName(name);
  }
  // The lifetime is in seconds: 90 is shown as 1分30秒. With the default of -1 the cell shows no
  // countdown.
  static void own(ItemId item, int count, int lifetime = -1) {
    PackRow row;
    row.Id = kGoods;
    row.ItemId = item;
    row.Num = count;
    row.ExistTime = lifetime;
    PlayMgr::getInstance().setPackData({row});
  }

  static constexpr PackId kGoods{7};
  ImageView& cell = scene().add<ImageView>("Pic_whiteFrame_common.png");
};

TEST_F(CellsTest, ARefilledCellShowsOnlyItsNewItem) {
  addLabels();
  DataHelper::reloadRewardCell(cell, kRifle, 1, 12);
  EXPECT_EQ(widget("Lv_Text").text(), "Lv.12");
  EXPECT_FALSE(shown("Num_Text"));
  // Counted after the first fill, so that whatever the helper added itself is included. The refill
  // has to reuse those children.
  const int children = cell.childCount();

  DataHelper::reloadRewardCell(cell, item::kExp, 500);
  EXPECT_FALSE(shown("Lv_Text"));
  EXPECT_EQ(widget("Num_Text").text(), "500");
  EXPECT_EQ(widget("iconImg").text(), "EXP");
  EXPECT_EQ(cell.childCount(), children);
}

TEST_F(CellsTest, AnItemThatTheTablesLackShowsItsCountInThePlainFrame) {
  addLabels();
  DataHelper::reloadRewardCell(cell, ItemId{999'999}, 3);
  EXPECT_EQ(cell.imageName(), "interface/common/frame/goods/white.png");
  EXPECT_EQ(widget("Num_Text").text(), "3");
}

TEST_F(CellsTest, TimedGoodsCountDownEvenInACellWithoutLabels) {
  own(kRifle, 1, 90);
  DataHelper::reloadRewardCell(cell, kRifle, 1, {}, kGoods);
  EXPECT_EQ(widget("limitTimeLabel").text(), "1分30秒");
  wait(2.5);
  // 90 - 2.5 leaves 87.5 seconds. Two readings pass, so the result doesn't hang on when within a
  // second the label was last refreshed.
  EXPECT_THAT(widget("limitTimeLabel").text(), testing::AnyOf("1分28秒", "1分29秒"));

  own(kRifle, 1);
  DataHelper::reloadRewardCell(cell, kRifle, 1, {}, kGoods);
  EXPECT_FALSE(shown("limitTimeLabel"));
}

TEST_F(CellsTest, CostCellsTurnRedAndBack) {
  own(item::kUpgradeStone, 3);
  EXPECT_FALSE(DataHelper::reloadRewardPropCell(cell, item::kUpgradeStone, 5));
  EXPECT_EQ(widget<RichText>("numRichText").shownText(), "3/5");
  EXPECT_TRUE(DataHelper::reloadRewardPropCell(cell, item::kUpgradeStone, 3));

  EXPECT_FALSE(DataHelper::reloadRewardPropCellType2(cell, item::kUpgradeStone, 5));
  EXPECT_EQ(widget("Num_Text").color(), TextColor::red);
  EXPECT_TRUE(DataHelper::reloadRewardPropCellType2(cell, item::kUpgradeStone, 3));
  EXPECT_EQ(widget("Num_Text").color(), kWhite);
  // The last argument keeps the count white even when the stock falls short; the result still says
  // that 3 is less than 5.
  EXPECT_FALSE(DataHelper::reloadRewardPropCellType2(cell, item::kUpgradeStone, 5, true));
  EXPECT_EQ(widget("Num_Text").color(), kWhite);
}

TEST_F(CellsTest, ATooltipStaysOnScreenAndLastsAsLongAsThePress) {
  auto& touches = Director::getInstance().touches();
  PropDescLayer::showWhilePressed(cell, item::kLifePotion);
  touches.down(0, cell.position());
  // The cell stands at x 45, close to the left edge, so the tooltip is held at 0.
  EXPECT_FLOAT_EQ(widget<Widget>("descBg_Image").worldRect().x, 0);
  EXPECT_EQ(widget("name_Text").text(), tables().Equip.at(item::kLifePotion).Name);
  touches.up(0);
  EXPECT_FALSE(shown("descBg_Image"));

  touches.down(0, cell.position());
  // No release is sent here: the tooltip has to go with the cell that it belongs to.
  cell.removeFromParent();
  EXPECT_FALSE(shown("descBg_Image"));
}

}  // namespace
}  // namespace dusk::test
