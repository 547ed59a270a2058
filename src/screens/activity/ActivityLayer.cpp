/*
 * Shows the activity screen: a column of activities on the left and, on the right, either the
 * daily activeness with its tasks and chests or the level gifts. A reply is parsed into a shared
 * model, which the constructor resets and onExit drops, and the view is drawn from that model.
 * Lists are built only when first shown, under flags that are cleared on use. A claim changes its
 * own cell and the badges, while an update event asks the server again and has tasks and chests
 * rebuilt.
 */
#include "screens/activity/ActivityLayer.h"

#include <fmt/format.h>

#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/RichText.h"
#include "engine/widget/Text.h"
#include "hub/navigation/NavigationMgr.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "screens/activity/ActivityLayerDataParser.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

using Model = ActivityLayerDataParser;

constexpr Size kLeftButton{198, 77}, kLeftButtonLit{215, 77};
constexpr Size kTaskLine{400, 27};
constexpr Vec2 kTaskLinePlace{20, 10};
constexpr float kTaskLineFont = 24;
constexpr int kMostPoints = 100;
constexpr Size kGoButton{120, 53};

Model& model() { return Model::getInstance(); }

// Where the "go" of each daily task leads, by its `Active` row.
std::optional<FuncType> screenOf(Activity activity) {
  switch (activity) {
    case Activity::SignIn: return FuncType::Qd;
    case Activity::FindTreasureTask:
    case Activity::EverydayTask:
    case Activity::CatchBossTask: return FuncType::Task;
    case Activity::StageBattle:
    case Activity::HardModeBattle: return FuncType::Point;
    case Activity::ArenaBattle: return FuncType::Pvp;
    case Activity::ArmyDonation: return FuncType::Army;
    case Activity::GoldSpent: return FuncType::Shop;
  }
  return std::nullopt;
}

// Null when the reply lacks the activity. The pointer leads into the reply's own list, so it holds
// only while that list lives and is not reordered.
const ActivityEntry* entryOf(const GetActivity::Reply& reply, ActivityType type) {
  const auto found = std::ranges::find(reply.List, type, &ActivityEntry::Id);
  return found == reply.List.end() ? nullptr : &*found;
}

}  // namespace

ActivityLayer::ActivityLayer(const GetActivity::Reply& reply)
    : FeatureScreen(FullScreen{.name = "ActivityLayer",
                               .layout = "activityLayer.csb",
                               .title = "Pic_title_activityLayer.png",
                               .panels = {{"left_Image", Side::Left}, {"rightBg_Panel", Side::Bottom}}}) {
  // The model is shared and may still hold an earlier visit's data, so it is dropped before parse
  // fills it.
  model().destoryInstance();
  parse(reply, true);
  for (const char* name :
       {"activityGiftBag_Panel", "levelGiftBag_ListView", "everyDay_ListView", "everyDayreward_ListView"})
    get(name).setVisible(false);
}

// With `whole` the activities and level gifts are read too; without it only the activeness part is
// renewed. An activity missing from the reply leaves its part of the model untouched.
void ActivityLayer::parse(const GetActivity::Reply& sorted, bool whole) {
  GetActivity::Reply reply = sorted;
  // Sorts the copy before entryOf takes pointers into it, and so that the model receives the
  // activities by ascending Id.
  std::ranges::sort(reply.List, {}, &ActivityEntry::Id);
  if (whole) model().parserActivityArray(reply.List);
  if (const ActivityEntry* activeness = entryOf(reply, ActivityType::ACTIVITY_GIFTBAG)) {
    // An entry's Data is a message of its own, whose type depends on the activity, so it is
    // decoded only once the Id is known.
    const auto data = wire::decode<ActivenessData>(activeness->Data);
    model().parserCurActivityNum(data.Active);
    model().parserActivityRewardArray(data.Awards);
    model().parserActivityEverydayArray(data.List);
  }
  const ActivityEntry* levels = entryOf(reply, ActivityType::LEVEL_GIFTBAG);
  if (whole && levels) model().parserLevelGiftBagArray(wire::decode<std::vector<LevelGiftRow>>(levels->Data));
}

void ActivityLayer::onEnter() {
  buildView();
  for (const char* name : {"everydayBtn_Image", "activityRewardBtn_Image"}) {
    Widget& tab = get(name);
    tab.setTouchEnabled(true);
    tab.onTap([this, &tab] { switchSubTab(tab.tag()); });
  }
  listen(ListenerEvent::UPDATE_ACTIVITY_SELF, [this](const Event&) { refresh(); });
}

void ActivityLayer::onExit() { model().destoryInstance(); }

// Redraws everything that depends on the chosen activity or the points. The left buttons are
// created on the first pass only; later passes just change their look, so their tap handlers are
// not added twice.
void ActivityLayer::buildView() {
  auto& left = get<ListView>("activityBtn_ListView");
  if (std::exchange(m_buildLeft, false)) {
    for (const Model::Activity& activity : model().activities()) {
      auto& button = left.pushBack(clone(get<Button>("activityBtnModelCell_Button")));
      button.setVisible(true);
      button.setTitle(activity.Name);
      button.setTag(static_cast<int>(activity.Id));
      button.setZoomScale(-0.05f);
      button.onTap([this, type = activity.Id] { switchActivity(type); });
    }
  }
  for (Node* item : left.items()) {
    auto* button = dynamic_cast<Button*>(item);
    const bool lit = button && button->tag() == static_cast<int>(m_curActivityType);
    if (!button) continue;
    button->setImage(lit ? "button_icon1_common.png" : "Pic_btnDark2_common.png");
    button->setContentSize(lit ? kLeftButtonLit : kLeftButton);
  }
  left.refresh();
  showPanel();
  // The bar stops at full, but the text below shows the real number: 130 points give a full bar
  // and "130/100".
  get<LoadingBar>("LoadingBar").setPercent(std::min(model().getCurActivityNum(), kMostPoints));
  setText("Text_bar", fmt::format("{}/100", model().getCurActivityNum()));
  refreshBadges();
}

// Any activity other than the activeness one shows the level gifts. The two sub tabs exist only
// for activeness: 1 is the tasks, 2 the chests.
void ActivityLayer::showPanel() {
  const bool activeness = m_curActivityType == ActivityType::ACTIVITY_GIFTBAG;
  get("activityGiftBag_Panel").setVisible(activeness);
  get("levelGiftBag_ListView").setVisible(!activeness);
  if (!activeness) {
    if (std::exchange(m_buildLevels, false)) buildLevelGifts();
    return;
  }
  get<ImageView>("everydayBtn_Image")
      .setImage(m_curActiviness == 1 ? "Pic_lightBtn_activityLayer.png" : "Pic_darkBtn_activityLayer.png");
  get<ImageView>("activityRewardBtn_Image")
      .setImage(m_curActiviness == 2 ? "Pic_lightBtn_activityLayer.png" : "Pic_darkBtn_activityLayer.png");
  get("everyDay_ListView").setVisible(m_curActiviness == 1);
  get("everyDayreward_ListView").setVisible(m_curActiviness == 2);
  // The tab is tested first, so a flag is used up only when its list is on show. After a refresh
  // the hidden list keeps its flag and is rebuilt when its tab is opened.
  if (m_curActiviness == 1 && std::exchange(m_buildTasks, false)) buildTasks();
  if (m_curActiviness == 2 && std::exchange(m_buildChests, false)) buildChests();
}

// Works from the model and not from the cells, so a badge is right even for a list that has not
// been built yet. A row counts when it is reached but not taken.
void ActivityLayer::refreshBadges() {
  const auto reached = [](const auto& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.State == Model::REACHED; });
  };
  const bool chests = reached(model().getActivityRewardArray());
  const bool levels = reached(model().getLevelGiftBagArray());
  auto& left = get<ListView>("activityBtn_ListView");
  for (Node* item : left.items()) {
    auto* button = dynamic_cast<Button*>(item);
    if (!button) continue;
    // Mirrors showPanel: every button that is not the activeness one stands for the level gifts.
    const bool lit = button->tag() == static_cast<int>(ActivityType::ACTIVITY_GIFTBAG) ? chests : levels;
    button->get("redPoint_Image").setVisible(lit);
  }
  get("activityRewardBtn_Image").get("redPoint_Image").setVisible(chests);
}

void ActivityLayer::switchActivity(ActivityType type) {
  if (type == m_curActivityType) return;
  m_lastActivityType = std::exchange(m_curActivityType, type);
  Widget& background = get("rightBg_Panel");
  const Vec2 home = background.position();
  background.stopAllActions();
  background.setPosition({home.x, -background.contentSize().height});
  buildView();
  background.runAction(act::moveTo(kSlideTime, home));
}

// `tab` is the tag of the tapped image, set in the layout. It has to be 1 or 2, because showPanel
// hides both lists for other values.
void ActivityLayer::switchSubTab(int tab) {
  if (tab == m_curActiviness) return;
  m_lastActiviness = std::exchange(m_curActiviness, tab);
  showPanel();
}

void ActivityLayer::buildTasks() {
  auto& list = get<ListView>("everyDay_ListView");
  list.removeAllItems();
  for (const ActiveTaskRow& task : model().getActivityEverydayArray()) {
    auto& cell = list.pushBack(clone(get<ImageView>("everydayModelCell_Image")));
    cell.setVisible(true);
    const ActiveRow* row = tables().Active.find(task.Id);
    if (!row) continue;
    cell.get<Text>("activityDesc_Text").setText(fmt::format("{}   （+{}活跃值）", row->Name, row->ActiveNum));
    // At 3 of 5 the count is red and the go button shows; at 5 of 5 or more the count is green and
    // the done mark takes the button's place.
    const bool done = task.Num >= task.MaxNum;
    const Paragraph runs{{"完成" + row->Name},
                         {std::to_string(task.Num), done ? TextColor::green : TextColor::red},
                         {fmt::format("/{}次", task.MaxNum)}};
    auto line = RichTextWidget::createEffectList(kTaskLine, runs, kWhite, kTaskLineFont);
    // Anchor and position are set before the move below, which hands the line over to the cell.
    line->setAnchor({0, 0});
    line->setPosition(kTaskLinePlace);
    cell.addChild(std::move(line));
    cell.get("Ok_Image").setVisible(done);
    auto& go = cell.get<Button>("go_Button");
    go.setVisible(!done);
    go.setTag(task.Id);
    go.setZoomScale(-0.05f);
    go.setContentSize(kGoButton);
    // Captures the activity by value, because `task` is a reference into the model's list, which a
    // refresh replaces.
    go.onTap([activity = static_cast<Activity>(task.Id)] {
      if (const auto screen = screenOf(activity)) NavigationMgr::getInstance().jumpToLayer(*screen);
    });
  }
  list.refresh();
}

void ActivityLayer::buildChests() {
  auto& list = get<ListView>("everyDayreward_ListView");
  list.removeAllItems();
  for (const ActiveChestRow& chest : model().getActivityRewardArray()) {
    auto& cell = list.pushBack(clone(get<ImageView>("activityGiftBagRewardModelCell_Image")));
    fillGiftCell(cell, chest.Id, fmt::format("{}活跃值奖励", chest.ActiveNum), chest.Award, chest.State,
                 true);
  }
  list.refresh();
}

// Runs once for the screen, since refresh neither reads new level gifts nor sets m_buildLevels.
// Later changes to these cells come from claim.
void ActivityLayer::buildLevelGifts() {
  auto& list = get<ListView>("levelGiftBag_ListView");
  list.removeAllItems();
  for (const LevelGiftRow& gift : model().getLevelGiftBagArray()) {
    auto& cell = list.pushBack(clone(get<ImageView>("levelGiftBagModelCell_Image")));
    fillGiftCell(cell, gift.Id, fmt::format("{}级奖励", gift.Level), gift.Award, gift.State, false);
  }
  list.refresh();
  list.scrollToItem(0);
}

// Fills a chest or level gift cell. The state decides which one of the two marks or the button is
// visible; `chest` is only passed on to claim, as the two kinds are claimed by different requests.
void ActivityLayer::fillGiftCell(ImageView& cell, int id, const std::string& desc,
                                 const std::vector<GiftItem>& rewards, int state, bool chest) {
  cell.setVisible(true);
  cell.get<Text>("LevelDesc_Text").setText(desc);
  cell.get("noOk_Image").setVisible(state == Model::NOT_REACHED);
  cell.get("Ok_Image").setVisible(state == Model::TAKEN);
  // This local hides the screen's own get() for the rest of the method, hence the qualified
  // FeatureScreen::get further down.
  auto& get = cell.get<Button>("get_Button");
  get.setVisible(state == Model::REACHED);
  get.setTag(id);
  get.setZoomScale(-0.05f);
  // Holding the cell by reference works here because the button is part of that cell and cannot be
  // tapped without it.
  get.onTap([this, &cell, id, chest] { claim(cell, id, chest); });

  auto& items = cell.get<ListView>("reward_ListView");
  items.removeAllItems();
  for (const GiftItem& reward : rewards) {
    const int item = raw(reward.ItemId);
    // Leaves out id 0 and ids below kScore, which get no reward cell.
    if (item == 0 || item < raw(item::kScore)) continue;
    // Only positive ids are looked up for their goods type. The others take the narrow cell.
    const bool wide = item > 0 && DataJsonHelper::getGoodsTypeByItemId(reward.ItemId) == GoodsType::WEAPON;
    auto& rewardCell = items.pushBack(
        clone(FeatureScreen::get<ImageView>(wide ? "rewardWeaponModelCell_Image" : "rewardModelCell_Image")));
    rewardCell.setVisible(true);
    rewardCell.setTag(item);
    DataHelper::reloadRewardCell(rewardCell, reward.ItemId, reward.Num);
    PropDescLayer::showWhilePressed(rewardCell, reward.ItemId);
  }
  items.refresh();
}

void ActivityLayer::claim(ImageView& cell, int id, bool chest) {
  // The reply comes later, when a refresh may already have removed the cell. The handle is then
  // empty and there is nothing left to update.
  const auto view = [this, cell = Handle(&cell), id, chest](const RewardReply&) {
    if (!cell) return;
    cell->get("get_Button").setVisible(false);
    cell->get("Ok_Image").setVisible(true);
    // The model is told before refreshBadges runs, because the badges are worked out from the
    // model's states.
    chest ? model().getActivityReward(id) : model().getLevelReward(id);
    refreshBadges();
  };
  const auto reward = [](const RewardReply& reply) {
    NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
  };
  // The two requests are different types, so each needs its own call, but both are answered with a
  // RewardReply and share the same two handlers.
  if (chest) {
    socketInit::create(ClaimActiveChest{id}, *this, {.model = reward, .view = view});
  } else {
    socketInit::create(ClaimLevelGift{id}, *this, {.model = reward, .view = view});
  }
}

// Hides the lists until the reply arrives; buildView then shows those that belong to the current
// choice. The chosen activity and sub tab are kept.
void ActivityLayer::refresh() {
  for (const char* name :
       {"activityGiftBag_Panel", "levelGiftBag_ListView", "everyDay_ListView", "everyDayreward_ListView"})
    get(name).setVisible(false);
  socketInit::create(GetActivity{}, *this, {.view = [this](const GetActivity::Reply& reply) {
                       parse(reply, false);
                       // Set after parsing and before buildView, which uses the flag of the open
                       // tab at once to rebuild its list from the new data.
                       m_buildTasks = m_buildChests = true;
                       buildView();
                     }});
}

}  // namespace dusk
