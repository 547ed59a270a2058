/*
 * Shows what one VIP level grants, the gift that goes with it and the player's progress to the
 * next level. NowVip is the level being looked at and may differ from the player's own:
 * updateData, updateGoods and updateBt follow NowVip, while updateLoadingBar follows the player's
 * record. A level button calls ChangeVip, which moves the highlight and redraws through
 * updateData. The list's scroll position is kept in m_percent, which trackScroll and the down
 * button both read and write.
 */
#include "screens/vip/TeQuanLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Vip.h"
#include "rules/protocol/commands/Recharge.h"
#include "screens/vip/VipLayer.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kShownGifts = 6;
constexpr float kGiftStart = 60;
constexpr float kGiftSpacing = 1.3f;  // cell widths
constexpr float kDownStep = 50;       // percent of the list
constexpr Seconds kScrollTime = 0.3;
constexpr Seconds kSettleDelay = 0.01;
// Lower levels stand at the start of the list, so opening on them needs no scrolling.
constexpr int kScrollFromLevel = 3;
constexpr Color kClaimedColor{229, 229, 229};
constexpr Color kClaimColor{70, 44, 0};

const UserRecord& user() { return Data::getInstance().getUserData(); }

std::string percentText(int value) { return fmt::format("{}%", value); }
std::string plusText(int value) { return fmt::format("+{}", value); }

}  // namespace

// A player at VIP 0 starts on the page of level 1, as levels are shown from 1 up.
TeQuanLayer::TeQuanLayer(int zOrder)
    : RechargeScreen(FullScreen{.name = "TeQuanLayer",
                                .layout = "TeQuanLayer.csb",
                                .title = "text_vip_viptq_vipLayer.png",
                                .panels = {{"Image_left_bg", Side::Bottom},
                                           {"Panel_middle", Side::Bottom},
                                           {"Image_topBg", Side::Top}},
                                .dim = 0},
                     zOrder),
      NowVip(std::max(user().Vip, 1)) {
  addLevelButtons();
  onTap("Button_get", [this] { getLiBao(); });
  onTap("Button_tequan", [this] { openTeQuan(); });
  onTap("Button_down", [this] { LeftMoveInstance(); });
  auto& list = get<ListView>("ListView_left");
  list.onScroll([this] { trackScroll(); });
  // Highlighting, scrolling and the level's values wait for a short delay after construction. The
  // scroll target is the level's share of the list: level 6 of 15 gives 40 percent.
  after(kSettleDelay, [this] {
    get<Button>(fmt::format("Button_Change{}", NowVip)).setImage("button_icon1_common.png");
    if (NowVip >= kScrollFromLevel) {
      m_percent = std::clamp(100.0f * NowVip / tables().Vip.size(), 0.0f, 100.0f);
      get<ListView>("ListView_left").scrollToPercent(m_percent, kScrollTime);
    }
    updateData();
  });
  // Sets the gift button right away, without waiting for updateData in the delayed step above.
  updateBt();
  updateLoadingBar();
}

void TeQuanLayer::addLevelButtons() {
  auto& list = get<ListView>("ListView_left");
  auto& first = get<Button>("Button_Change1");
  for (const VipRow& row : tables().Vip) {
    // Level 1 uses the button from the layout, and the other levels get clones of it. The names
    // given here are how ChangeVip and the constructor find a level's button, so the pattern must
    // stay the same in all three places.
    Button& button = row.Vip == 1 ? first : list.pushBack(clone(first));
    button.setName(fmt::format("Button_Change{}", row.Vip));
    button.setImage("Pic_btnDark2_common.png");
    button.setTitle(fmt::format("VIP{}", row.Vip));
    button.setTag(row.Vip);
    button.onTap([this, level = row.Vip] { ChangeVip(level); });
  }
}

void TeQuanLayer::ChangeVip(int level) {
  if (level == NowVip) return;
  // The old button has to lose its highlight while NowVip still names it.
  get<Button>(fmt::format("Button_Change{}", NowVip)).setImage("Pic_btnDark2_common.png");
  NowVip = level;
  get<Button>(fmt::format("Button_Change{}", NowVip)).setImage("button_icon1_common.png");
  updateData();
}

void TeQuanLayer::updateData() {
  const VipRow* row = tables().Vip.find(NowVip);
  // For a level without a table row the values on screen are left as they are.
  if (!row) return;
  setText("Text_titleValue_jyjc", percentText(row->Exp));
  setText("Text_titleValue_shjc", percentText(row->HurtPer));
  setText("Text_titleValue_smjc", percentText(row->LivePer));
  setText("Text_titleValue_tbfyjc", percentText(row->ArmorHeadPer));
  setText("Text_titleValue_mrlb", "1");
  setText("Text_titleValue_smyp", plusText(row->Bottle));
  setText("Text_titleValue_fhcs", plusText(row->Revive));
  setText("Text_titleValue_dyx", plusText(row->Caisson));
  setText("Text_titleValue_gjwqx", plusText(row->BuyWuqi));
  setText("Text_titleValue_gjzbx", plusText(row->BuyEquip));
  setText("Text_titleValue_cns", plusText(row->BuyStone));
  updateGoods(row->AwardId);
  get<ImageView>("image_tqvip").setImage(fmt::format("text_{}_viptq_vipLayer.png", NowVip));
  setText("Text_lj2", std::to_string(row->Gold));
  // Placed after the text is set, because the position depends on how the line is laid out with
  // the new number.
  get<Text>("Text_lj2").placeAfter(get("Text_lj_1"));
  updateBt();
}

// Rebuilds the gift cells from scratch for each level. The pattern button is looked up after the
// row has been emptied, so it must not be a child of that row.
void TeQuanLayer::updateGoods(int awardGroup) {
  auto& row = get("Image_right4");
  row.removeAllChildren();
  const auto& model = get<Button>("Button_goods1");
  const auto awards = tables().Award.group(awardGroup);
  // At most six gifts are shown, and a group with fewer gives fewer cells.
  const int shown = std::min(static_cast<int>(awards.size()), kShownGifts);
  for (int i = 0; i < shown; ++i) {
    const AwardRow& award = awards[i];
    Button& cell = row.addChild(clone(model));
    cell.setVisible(true);
    // Cells 100 wide stand at 60, 190, 320 and so on, in the middle of the row's height.
    cell.setPosition(kGiftStart + kGiftSpacing * cell.contentSize().width * static_cast<float>(i),
                     row.contentSize().height / 2);
    GameMgr::createGoodsImageView(cell, award.Item);
    auto& count = cell.get<Text>("Text_goods_num");
    count.setNumber(award.Num);
    count.setOutline(kBlack, 2);
    count.setZOrder(5);
    cell.setTag(raw(award.Item));
    PropDescLayer::showWhilePressed(cell, award.Item);
  }
}

// Looks only at whether the shown level's gift was claimed. The button stays usable for levels
// above the player's own, and getLiBao answers those with an error.
void TeQuanLayer::updateBt() const {
  auto& button = get<Button>("Button_get");
  const bool claimed = user().VipAward.contains(NowVip);
  button.setAvailable(!claimed);
  button.setTitle(claimed ? "已领取" : "领取礼包");
  button.setTitleColor(claimed ? kClaimedColor : kClaimColor);
}

void TeQuanLayer::updateLoadingBar() const {
  // Depends on the player's own level and recharge total, not on NowVip, so choosing another level
  // does not call for a new run.
  const VipProgress progress = vipProgress(tables(), user().Vip, user().RmbGold);
  // At the top level there is no next one to recharge towards.
  get("Panel_next").setVisible(progress.next.has_value());
  get("Text_top_max").setVisible(!progress.next);
  if (progress.next) {
    setText("Text_top_rmb", std::to_string(progress.missing));
    setText("Text_top_3", fmt::format("VIP{}", *progress.next));
    get<Text>("Text_top_rmb").placeAfter(get("Text_top_2"));
    get<Text>("Text_top_2").placeAfter(get("Text_top_3"));
  }
  get<LoadingBar>("LoadingBar").setPercent(static_cast<float>(progress.percent));
  setText("Text_bar", fmt::format("{}/{}", user().RmbGold, progress.goal));
}

void TeQuanLayer::trackScroll() {
  // The list may report a position outside its range, which is clamped so that the comparisons
  // with 100 hold.
  const float percent = std::clamp(get<ListView>("ListView_left").scrollPercent(), 0.0f, 100.0f);
  if (percent == m_percent) return;
  m_percent = percent;
  get<Button>("Button_down").setAvailable(m_percent < 100);
}

void TeQuanLayer::LeftMoveInstance() {
  // From 30 percent the first tap goes to 80 and the next one, capped, to 100. There the target
  // equals m_percent and nothing more happens.
  const float target = std::min(m_percent + kDownStep, 100.0f);
  if (target == m_percent) return;
  m_percent = target;
  get<ListView>("ListView_left").scrollToPercent(target, kScrollTime);
  get<Button>("Button_down").setAvailable(m_percent < 100);
}

void TeQuanLayer::getLiBao() {
  // Kept for the reply, because the player may have chosen another level by then and the claim
  // must be noted for this one.
  const int level = NowVip;
  // A level the player has not reached is turned down here, without sending a request.
  if (level > user().Vip) return showError(ErrorCode::VipTooLow);
  socketInit::create(ClaimVipGift{level}, *this,
                     {.model =
                          [level](const ClaimVipGift::Reply& reply) {
                            NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
                            // updateBt reads this set, so the level has to be in it before the
                            // button can show 已领取.
                            Data::getInstance().userList.VipAward.insert(level);
                          },
                      .view = [this](const ClaimVipGift::Reply&) { updateBt(); }});
}

void TeQuanLayer::openTeQuan() {
  // A screen already on its way out must not open another one.
  if (isClosing()) return;
  // The recharge screen takes this one's place at once.
  open<VipLayer>(zOrder());
  // Removed directly instead of through onBack, so the flag that would show a covered battle stays
  // unset. It comes last because the screen may not outlive it, and zOrder() is needed before.
  removeFromParent();
}

}  // namespace dusk
