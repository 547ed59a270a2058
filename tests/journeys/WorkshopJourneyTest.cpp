// The forge and the parts screen, by touch, ending with a fresh login that must find what the screens showed.

#include "BackpackJourney.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "rules/protocol/commands/Forge.h"
#include "rules/protocol/commands/Parts.h"
#include "ui/details/AttributeStyles.h"

namespace dusk::test {
namespace {

using server::Call;
using testing::ElementsAre;

// Reads the client's own records, so the checks see what the screens work from. The helpers look
// things up afresh at each call, which lets a test compare values before and after a tap.
class WorkshopJourney : public BackpackJourney {
 protected:
  static const GoodsRecord& goods(PackId id) { return *PlayMgr::getInstance().getEquipIdData(id); }
  static int silver() { return Data::getInstance().getCoinNum(); }
  static int held(ItemId item) { return DataHelper::countOwned(item); }

  // The cell of the part bag's first page that shows the stack.
  static std::string bagCellOf(PackId stack) {
    // Cells count from 1, and only the fifteen of the first page are searched. Asking by stack id
    // spares the tests from relying on how the bag is sorted.
    for (int cell = 1; cell <= 15; ++cell) {
      const std::string path = fmt::format("part_PageView/partModelCell{}_Image", cell);
      if (goodsIn(path) == stack) return path;
    }
    // Fails the test here with a clear cause, where an empty path would only make the next tap go
    // wrong.
    throw std::runtime_error("no cell shows that stack");
  }
  static PackId stackOf(ItemId part) { return DataHelper::getGoodsInfoByItemId(part)->Id; }
  static const GoodsRecord& weapon() { return goods(hero().useWeaponInfo[1]); }
};

TEST_F(WorkshopJourney, UpgradesAWornGunAndHelmetAndRebuildsWithALockedSpecial) {
  PackId gun{}, helmet{};
  enterHub(20, [&](Call& call) {
    call.player().user().Coin = 500'000;
    give(call, item::kUpgradeStone, 300);
    give(call, item::kRebuildStone, 300);
    gun = giveWorn(call, rifleItem(6, 8));
    helmet = giveWorn(call, helmetItem(3, 8));
  });
  play({"tap Button_recast", "wait 1.5"});
  EXPECT_EQ(goodsIn("EquipWeapon_PageView/weaponCell1_Image"), gun);
  // The power is noted before the tap, so that the upgrade from 8 to 9 can be seen to raise it.
  const int power = hero().MilPower;
  tap("handle_Button");
  skipShow();
  EXPECT_EQ(goods(gun).Level, 9);
  EXPECT_GT(hero().MilPower, power);
  EXPECT_TRUE(sees("\"9级\""));

  tap("equip_Image");
  ASSERT_EQ(goodsIn("EquipFashionCloth_PageView/equipCell1_Image"), helmet);
  tap("handle_Button");
  skipShow();
  EXPECT_EQ(goods(helmet).Level, 9);

  tap("reBuilt_Image");
  EXPECT_FALSE(sees("equip_Image")) << "only weapons are rebuilt";
  const int kept = goods(gun).Special2;
  // Tapping the line of the second special locks it. The request must then name slot 2 and no
  // skill, and the special must outlast the rebuild.
  tap('"' + BackpageHelper::createSpecailPropertyStrByType(kept) + '"');
  const int stones = held(item::kRebuildStone);
  tap("handle_Button");
  EXPECT_THAT(last<RebuildWeapon>().LockSpecial, ElementsAre(2));
  EXPECT_THAT(last<RebuildWeapon>().LockSkill, testing::IsEmpty());
  EXPECT_EQ(goods(gun).Special2, kept);
  EXPECT_EQ(hero().useWeaponInfo[1], gun) << "the rebuilt gun keeps its id";
  EXPECT_LT(held(item::kRebuildStone), stones);
  expectSameAfterLogin();
}

// The worn gun is as high as its wearer, the bagged one is not; neither has the silver.
TEST_F(WorkshopJourney, TheChecksOfTheForgeStopAtTheFirstShortfall) {
  enterHub(20, [&](Call& call) {
    call.player().user().Coin = 0;
    give(call, rifleItem(1));
  });
  // The quotes make the pilot look for the text itself rather than for a node of that name.
  const auto toastOf = [](ErrorCode code) { return '"' + DataJsonHelper::getErrorTextById(code) + '"'; };
  play({"tap Button_recast", "wait 1.5"});
  // The bag's list was left before its first cell was selected, so the worn gun stays selected.
  play({"tap unEquip_Image", "tap hadEquip_Image", "wait 0.5"});
  tap("handle_Button");
  // With no silver both checks would fail, so this toast shows that the level is compared first.
  // The bagged gun passes that check and gets as far as the silver.
  EXPECT_TRUE(sees(toastOf(ErrorCode::WeaponUpgradeAboveHero)));
  play({"tap unEquip_Image", "wait 1"});
  tap("handle_Button");
  EXPECT_TRUE(sees(toastOf(ErrorCode::SilverShort)));
  // Both refusals come from the client, before a request goes out.
  EXPECT_TRUE(sent(UpgradeGoods::kCommand).empty());
}

// Follows parts through their whole use in one login, so the counts of a later step depend on the
// earlier ones.
TEST_F(WorkshopJourney, BreaksDownFitsRemovesCompoundsAndSellsParts) {
  enterHub(20, [&](Call& call) {
    call.player().user().Coin = 500'000;
    give(call, rifleItem(1, 12));
    give(call, partItem(1, 2), 4);
    give(call, partItem(6, 3), 1);
    give(call, partItem(2, 1), 7);
  });
  play({"tap Button_pack", "wait 1.2", "tap onekeyOpen_Button", "wait 0.5", "tap \"确认拆解\"", "wait 1"});
  ASSERT_EQ(sent(BreakDownGoods::kCommand).size(), 1u);
  play({"tap Button_return", "wait 1", "tap Button_part", "wait 2.5"});

  tap(bagCellOf(stackOf(partItem(1, 2))));
  skipShow();
  EXPECT_EQ(weapon().partIn(COMPONENT_TYPE::BULLET), partItem(1, 2));
  // One of the four went into the gun.
  EXPECT_EQ(held(partItem(1, 2)), 3);

  tap("onekeyAssemble_Button");
  // The tap on RequestShield clears the screen before the next cell is touched.
  play({"wait 2", "tap RequestShield"});
  EXPECT_EQ(weapon().partIn(COMPONENT_TYPE::GUNSIGHT), partItem(6, 3));
  tap("partCell6_Image");
  // An empty slot reads as ItemId{}, and the part must be back in the bag as a stack.
  EXPECT_EQ(weapon().partIn(COMPONENT_TYPE::GUNSIGHT), ItemId{});
  EXPECT_EQ(goodsIn(bagCellOf(stackOf(partItem(6, 3)))), stackOf(partItem(6, 3)));

  tap("compound_Image");
  tap(bagCellOf(stackOf(partItem(2, 1))));
  // Counted here rather than taken as the 7 that were given, so that parts gained on the way
  // cannot upset the check.
  const int emitters = held(partItem(2, 1));
  int before = silver();
  tap("compoundOne_Button");
  play("wait 3.5");
  EXPECT_TRUE(
      sees("\"合成成功，获得：" + DataJsonHelper::getGoodsInfoByItemId(partItem(2, 2))->Name + "：x1\""));
  // One compounding turns three parts into one of the next level, so 7 would become 4.
  EXPECT_EQ(held(partItem(2, 1)), emitters - 3);
  EXPECT_LT(silver(), before);

  before = silver();
  tap("compoundAll_Button");
  tap("confirm_Button");
  EXPECT_EQ(last<CompoundParts>().Ty, CompoundAction::All);
  // Compounding all goes on while three are left: 4 would become 1, and a remainder of 3 or more
  // would mean that it stopped early.
  EXPECT_LT(held(partItem(2, 1)), 3);
  EXPECT_LT(silver(), before) << "the server's price reaches the purse";

  tap("sell_Image");
  // The id is taken before the sale, since the stack can no longer be looked up once it is gone.
  const PackId sold = stackOf(partItem(2, 2));
  tap(bagCellOf(sold));
  EXPECT_EQ(goodsIn("sellPartCell_Image1"), sold);
  before = silver();
  tap("comfirm_Button");
  EXPECT_THAT(last<SellGoods>().IdList, ElementsAre(sold));
  EXPECT_GT(silver(), before);
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
