/*
 * Fills a shop cell from an offer and tells which currency an offer is paid in and which rank it
 * needs. reloadCell writes the name, icon and count or level first and then takes one of two
 * endings: the rank title for an offer that isRankLocked holds back, or the coin and price.
 * Nothing is stored between calls, and a cell may be filled again for another offer, so visibility
 * is set in both directions and an earlier time label is taken down.
 */
#include "screens/shop/ShopLayerHelper.h"

#include "core/state/Data.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/CalUtil.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/Vocabulary.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"

namespace dusk::ShopLayerHelper {
namespace {

constexpr int kNoRank = -1;
constexpr int kNoTime = -1;
constexpr float kOutline = 2;
constexpr float kTimeLabelLift = 5;

// By shop type 1 to 3.
constexpr std::array<std::string_view, 3> MOENYTYPE_TO_STR{"金币", "银币", "积分"};

// The coin beside a price; the limited shop keeps the layout's.
std::optional<std::string> coinOf(ShopType type) {
  switch (type) {
    case ShopType::GOLD: return "ui_gold.png";
    case ShopType::SILVER: return "ui_silver.png";
    case ShopType::SCORE: return "ui_score.png";
    case ShopType::LIMIT: break;
  }
  return std::nullopt;
}

void outline(Text& text) { text.setOutline(kBlack, kOutline); }

void showTimeLimit(ImageView& frame, const Text& model, int seconds) {
  // The old label goes before the early return, so a cell refilled with an untimed offer does not
  // keep the last offer's time.
  if (Node* earlier = frame.childByName("time_Label")) earlier->removeFromParent();
  if (seconds == kNoTime) return;
  auto& label = frame.addChild(make<Text>(CalUtil::calLimitTimeStr(seconds), model.style()), 12);
  label.setName("time_Label");
  label.setAnchor({0.5f, 0});
  label.setPosition(frame.contentSize().width / 2, kTimeLabelLift);
  outline(label);
}

}  // namespace

std::string_view currencyName(ShopType type) {
  // The subtraction is unsigned: type 2 reads entry 1, while a type of 0 wraps to a huge index and
  // gets the empty name, as does a type above 3.
  const auto index = static_cast<std::size_t>(type) - 1;
  return index < MOENYTYPE_TO_STR.size() ? MOENYTYPE_TO_STR[index] : "";
}

std::optional<ItemId> currencyOf(ShopType type) {
  switch (type) {
    case ShopType::GOLD: return item::kGold;
    case ShopType::SILVER: return item::kSilver;
    case ShopType::SCORE: return item::kScore;
    case ShopType::LIMIT: break;
  }
  return std::nullopt;
}

bool isRankLocked(const ShopItemRecord& offer) {
  // An equal rank is enough: an offer of rank 3 is open to a player at 3 and locked to one at 2.
  return offer.Rank != kNoRank && offer.Rank > Data::getInstance().getMilitaryId();
}

std::string_view rankTitle(int rank) { return DataHelper::RANK_TO_STR[rank]; }

void reloadCell(ImageView& cell, const ShopItemRecord& offer, ShopType type) {
  cell.setVisible(true);
  const EquipRow* goods = DataJsonHelper::getGoodsInfoByItemId(offer.ItemId);
  cell.get<Text>("name_Text").setText(goods ? goods->Name : "");

  auto& frame = cell.get<ImageView>("goodsBg_Image");
  DataHelper::reloadRewardCell(frame, offer.ItemId);
  PropDescLayer::showWhilePressed(frame, offer.ItemId);
  // A tap on the icon is a tap on the cell too.
  frame.setSwallowTouches(false);

  auto& count = cell.get<Text>("num_Text");
  auto& level = cell.get<Text>("lv_Text");
  outline(count);
  outline(level);
  count.setNumber(offer.ItemNum);
  const bool vehicle = goods && goods->Type == GoodsType::EQUIP &&
                       goods->SubType == static_cast<int>(EQUIP_TYPE::PROTECTCLOTH);
  // Protective clothing shows the player's own level in place of its row's: with a row level of 10
  // and a player at 35 the cell reads Lv.35. Goods that have no row show 0.
  const int shownLevel = vehicle ? PlayMgr::getInstance().getPlayerLv() : goods ? goods->Lv : 0;
  const bool equipment = DataJsonHelper::getGoodsTypeByItemId(offer.ItemId) == GoodsType::EQUIP;
  level.setVisible(equipment);
  count.setVisible(!equipment);
  showTimeLimit(frame, level, offer.Time);
  // A timed offer's level is always given as 1.
  level.setText(fmt::format("Lv.{}", offer.Time == kNoTime ? shownLevel : 1));

  const bool locked = isRankLocked(offer);
  cell.get("moneyBg_Image").setVisible(!locked);
  cell.get("conf_Text").setVisible(locked);
  if (locked) {
    cell.get<Text>("confName_Text").setText(rankTitle(offer.Rank));
    return;
  }
  // Without a picture the image is left untouched, so only the number is written for the limited
  // shop.
  if (const auto picture = coinOf(type)) cell.get<ImageView>("money_Image").setImage(*picture);
  cell.get<Text>("money_Text").setNumber(offer.Num);
}

}  // namespace dusk::ShopLayerHelper
