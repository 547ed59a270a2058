/*
 * Fills one goods cell of the shop's layout with made-up offers and reads back the text a player
 * would see. The fixture logs in, sets the player's military id to 2 and loads the layout; a test
 * then fills the cell and compares named parts of it. The same cell is refilled again and again,
 * so an expectation also shows that nothing is left over from the offer before.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "pilot/Sight.h"
#include "screens/shop/ShopLayerHelper.h"
#include "support/GameTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

// A goods cell of the shop's layout, filled as the shop fills it.
class ShopCell : public GameTest {
 protected:
  ShopCell() {
    login();
    data().setMilitaryId(2);
    m_layout = &scene().add<Layout>("ShopLayer.csb");
  }

  ImageView& fill(const ShopItemRecord& offer, ShopType type = ShopType::SCORE) {
    auto& cell = m_layout->get<ImageView>("CommodityCell1_Image");
    ShopLayerHelper::reloadCell(cell, offer, type);
    return cell;
  }
  // The text of a part of the cell, or "" while it or what holds it is hidden.
  static std::string shownText(Widget& cell, std::string_view name) {
    // A part counts as hidden when any holder between it and the cell is hidden, even if its own
    // flag is on. The cell's own visibility is not looked at.
    Node* node = cell.find(name);
    for (const Node* up = node; up && up != &cell; up = up->parent())
      if (!up->isVisible()) return "";
    return node ? pilot::textOf(*node) : "";
  }

 private:
  Layout* m_layout = nullptr;
};

TEST_F(ShopCell, ARankAboveThePlayersShowsTheRankInPlaceOfThePrice) {
  // The player's military id is 2, so an offer of rank 2 still shows its price and 3 is the first
  // locked one.
  const struct {
    int rank;
    std::string price, rankTitle;
  } cases[] = {{-1, "150", ""}, {2, "150", ""}, {3, "", "上尉"}, {10, "", "上将"}};
  for (const auto& [rank, price, rankTitle] : cases) {
    ImageView& cell = fill({.SId = 1, .ItemId = item::kLifePotion, .ItemNum = 2, .Num = 150, .Rank = rank});
    EXPECT_EQ(shownText(cell, "money_Text"), price) << rank;
    EXPECT_EQ(shownText(cell, "confName_Text"), rankTitle) << rank;
    EXPECT_EQ(ShopLayerHelper::isRankLocked({.Rank = rank}), !rankTitle.empty());
  }
}

TEST_F(ShopCell, EquipmentShowsItsLevelAndATimedOfferItsLifetimeOnce) {
  ImageView& potion = fill({.SId = 1, .ItemId = item::kLifePotion, .ItemNum = 3});
  EXPECT_EQ(shownText(potion, "num_Text"), "3");
  EXPECT_EQ(shownText(potion, "lv_Text"), "");
  // Must come before the timed offers below, which put this label into the same cell.
  EXPECT_EQ(potion.find("time_Label"), nullptr);

  const struct {
    int time;
    // 90'000 seconds are 86'400 + 3'600, so one day and one hour. 0 is already expired, while -1
    // sets no lifetime, and only then does the helmet show level 8 instead of 1.
    std::string label, level;
  } cases[] = {{86'400, "1天", "Lv.1"}, {90'000, "1天1时", "Lv.1"}, {0, "已过期", "Lv.1"}, {-1, "", "Lv.8"}};
  for (const auto& [time, label, level] : cases) {
    ImageView& costume = fill({.SId = 2, .ItemId = helmetItem(2, 8), .Time = time});
    EXPECT_EQ(shownText(costume, "time_Label"), label) << time;
    EXPECT_EQ(shownText(costume, "lv_Text"), level) << time;
    EXPECT_EQ(shownText(costume, "num_Text"), "");
  }
  EXPECT_EQ(ShopLayerHelper::currencyName(ShopType::LIMIT), "");
  EXPECT_EQ(ShopLayerHelper::currencyName(ShopType::SCORE), "积分");
}

}  // namespace
}  // namespace dusk::test
