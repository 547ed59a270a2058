/*
 * Shows the month's sign-ins and claims their rewards, working from a copy of the reply it was
 * opened with. The constructor turns the reply's comma lists into sets of days, and the tabs,
 * reward slots and claim buttons are then drawn from those sets and the selected tab. A successful
 * claim changes the sets and the count first and redraws from them afterwards, so no second
 * request for the state is made. The calendar is added shortly after entering, and later sign-ins
 * add their mark to it.
 */
#include "screens/signin/QdLayer.h"

#include <fmt/format.h>

#include <chrono>

#include "core/effects/ActionUtil.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

constexpr int kTabs = 6;
constexpr int kSlots = 8;
constexpr Seconds kCalendarDelay = 0.2;
constexpr Seconds kTickDelay = 0.25;
constexpr Seconds kStampFrame = 0.04;
constexpr int kStampFrames = 6;
constexpr float kDayFont = 20;
constexpr Vec2 kFirstCell{65, 167};
constexpr Vec2 kCellStep{130, -30};
constexpr float kTickOffset = 25;
constexpr float kBadgeInset = 10;
constexpr Color kSelectedTitle{83, 32, 1};
constexpr Color kClaimable{70, 44, 0};
constexpr Color kTakenTitle{229, 229, 229};

// Reads a comma list and drops what is not a whole number: "1,3,x,12a" gives 1 and 3. An empty
// text is one empty item, which stoi rejects, so the set stays empty.
std::set<int> numbersIn(const std::string& text) {
  std::set<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    // For the last item find returns npos, which min cuts to the length of the text; start then
    // lands one past the end and the loop stops.
    const std::size_t end = std::min(text.find(',', start), text.size());
    try {
      std::size_t used = 0;
      const std::string item = text.substr(start, end - start);
      const int number = std::stoi(item, &used);
      // stoi accepts a number followed by other characters, so "12a" would count as 12 if the used
      // length were not compared with the item's.
      if (used == item.size()) numbers.insert(number);
    } catch (const std::logic_error&) {
    }
    start = end + 1;
  }
  return numbers;
}

int currentYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

int daysOf(int month) {
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && currentYear() % 4 == 0) return 29;
  // A month outside 1 to 12 gets 31 days instead of reading past the table.
  return month >= 1 && month <= 12 ? kMonthDays[month - 1] : 31;
}

}  // namespace

QdLayer::QdLayer(const GetSignIn::Reply& reply)
    : FeatureScreen(FullScreen{.name = "QdLayer",
                               .layout = "qdLayer.csb",
                               .title = "topTitle_qdLayer.png",
                               .panels = {{"Image_bg", Side::Right}},
                               .sheets = {"interface/actionFile/qd.plist"},
                               .dim = 0,
                               .removeDelay = 0.3}),
      QdList(reply) {
  Week = DataHelper::getWeekMonth(QdList.Month);
  yDayTables = numbersIn(QdList.Days);
  NumReward = numbersIn(QdList.NumReward);
  VipNumReward = numbersIn(QdList.NumVipReward);
  // The daily reward shares the sets with the count rewards, under day 1. This needs the first row
  // of the Sign table to carry day 1, since the first tab looks itself up by that row's day.
  if (QdList.State == 1) NumReward.insert(1);
  if (QdList.VipState == 1) VipNumReward.insert(1);
  for (const SignRow& row : tables().Sign) TableTimes.push_back(row.Day);
  // Exactly one entry for each tab, so that at(tab - 1) stays in range: a shorter table is filled
  // up with 0, and rows past the sixth have no tab.
  TableTimes.resize(kTabs, 0);
  std::ranges::sort(QdList.Reward, {}, &SignTabReward::Day);

  get<ImageView>("Image_month").setImage(fmt::format("date{}_qdLayer.png", QdList.Month));
  refreshHeader();
  for (int tab = 1; tab <= kTabs; ++tab) {
    auto& button = get<Button>(fmt::format("Button_title{}", tab));
    button.setTitle(tab == 1 ? "每日" : fmt::format("签到{}次", TableTimes.at(tab - 1)));
    button.onTap([this, tab] { selectTab(tab); });
  }
  for (const char* name : {"Button_get1", "Button_get2"}) {
    auto& button = get<Button>(name);
    button.setZoomScale(-0.1f);
    // The kind comes from the tag set in the layout, while the drawing code goes by name, with
    // Button_get1 for the normal reward and Button_get2 for the VIP one. The layout has to give
    // tag 1 to Button_get2 and another tag to Button_get1, or a tap would claim the other reward.
    const SignInClaim kind = button.tag() == 1 ? SignInClaim::Vip : SignInClaim::Normal;
    button.onTap([this, kind] { claim(kind); });
  }
  if (NumReward.contains(1)) showClaimed(get<Button>("Button_get1"));
  if (VipNumReward.contains(1)) showClaimed(get<Button>("Button_get2"));
  refreshTabs();
  showRewards();
}

void QdLayer::onEnter() {
  after(kCalendarDelay, [this] { drawCalendar(); });
}

void QdLayer::onClosed() { m_activeness.send(); }

void QdLayer::refreshHeader() { setText("Text_top_lx", fmt::format("累计签到{}次", QdList.Num)); }

// Marks the selected tab and puts a badge on each tab whose normal reward can be taken; the VIP
// reward has no say in it. With 5 sign-ins an untaken tab of day 3 gets a badge and one of day 7
// does not. The badge is found by its name, so repeated calls neither stack badges nor leave an
// outdated one.
void QdLayer::refreshTabs() {
  for (int tab = 1; tab <= kTabs; ++tab) {
    auto& button = get<Button>(fmt::format("Button_title{}", tab));
    const bool selected = tab == TitleStep;
    button.setImage(selected ? "icon2_qdLayer.png" : "icon1_qdLayer.png");
    button.setTitleColor(selected ? kSelectedTitle : kWhite);
    const int day = TableTimes.at(tab - 1);
    const bool claimable = !NumReward.contains(day) && (tab == 1 || QdList.Num >= day);
    Node* badge = button.childByName("state");
    if (claimable && !badge) {
      auto& mark = button.addChild(make<ImageView>("icon3_IndexScene.png"));
      mark.setName("state");
      mark.setPosition({button.contentSize().width - kBadgeInset, button.contentSize().height - kBadgeInset});
    } else if (!claimable && badge) {
      badge->removeFromParent();
    }
  }
}

void QdLayer::selectTab(int tab) {
  if (tab == TitleStep) return;
  // Set before the refreshes, because all three read the selected tab, directly or through tabDay.
  TitleStep = tab;
  refreshTabs();
  showRewards();
  refreshClaimButtons();
}

void QdLayer::showRewards() {
  // A day without a reward entry asks for award group 0 in both panels.
  const auto reward = std::ranges::find(QdList.Reward, tabDay(), &SignTabReward::Day);
  fillSlots("Panel_bt2", reward == QdList.Reward.end() ? 0 : reward->Award);
  fillSlots("Panel_bt3", reward == QdList.Reward.end() ? 0 : reward->VipAward);
}

void QdLayer::fillSlots(std::string_view panel, int group) {
  const std::vector<AwardRow> rows = DataJsonHelper::getAwardListById(group);
  Widget& slots = get(panel);
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto& button = slots.get<Button>(fmt::format("Button_qd{}", slot));
    // Slots count from 1 and rows from 0. With three rows, slots 1 to 3 are filled and 4 to 8
    // hidden; rows past the eighth are not shown.
    const bool filled = slot <= std::ssize(rows);
    button.setVisible(filled);
    if (!filled) continue;
    const AwardRow& row = rows[slot - 1];
    GameMgr::createGoodsImageView(button, row.Item, std::to_string(row.Num));
    button.setTag(raw(row.Item));
    button.setTouchEnabled(true);
    PropDescLayer::showWhilePressed(button, row.Item);
  }
}

// Only a taken reward disables its button. A tab that is not reached yet keeps live buttons, and
// claim answers the tap with an error text.
void QdLayer::refreshClaimButtons() {
  const auto show = [&](const char* name, const std::set<int>& taken, std::string_view title) {
    auto& button = get<Button>(name);
    if (taken.contains(tabDay())) return showClaimed(button);
    button.setAvailable(true);
    button.setTitle(title);
    button.setTitleColor(kClaimable);
  };
  show("Button_get1", NumReward, TitleStep == 1 ? "领取并签到" : "领取奖励");
  show("Button_get2", VipNumReward, "领取奖励");
}

void QdLayer::showClaimed(Button& button) {
  button.setTitle("已领取");
  button.setTitleColor(kTakenTitle);
  button.setAvailable(false);
}

void QdLayer::claim(SignInClaim kind) {
  const int day = tabDay();
  // The daily tab is exempt from the count, since it is the claim that raises it. For the others,
  // 5 sign-ins against a tab of day 7 stop here, before a request is sent.
  if (day > 1 && QdList.Num < day)
    return GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::TooFewSignInDays));
  if (kind == SignInClaim::Vip && Data::getInstance().getUserData().Vip == 0)
    return GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::VipSignInNeedsVip));

  socketInit::create(
      ClaimSignIn{kind, day}, *this,
      {.model =
           [](const RewardReply& reply) {
             NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
           },
       .view =
           [this, kind, day](const RewardReply&) {
             showClaimed(get<Button>(kind == SignInClaim::Vip ? "Button_get2" : "Button_get1"));
             m_activeness.earned();
             // Only the normal daily claim signs the day. The VIP daily reward and the count
             // rewards leave the calendar and the count as they are.
             const bool signsToday = kind == SignInClaim::Normal && day == 1;
             if (signsToday) {
               yDayTables.insert(QdList.Day);
               ++QdList.Num;
             }
             (kind == SignInClaim::Vip ? VipNumReward : NumReward).insert(day);
             if (signsToday) drawDay(QdList.Day, true);
             refreshHeader();
             // Runs after the count and the taken set have changed: a claim that raises the count
             // from 6 to 7 gives the tab of day 7 its badge at once and removes the daily one.
             refreshTabs();
           }});
}

// --- The calendar

Vec2 QdLayer::cellOf(int day) const {
  // Columns run 1 to 7 from Sunday. For a month that starts on a Wednesday, Week 3 gives column 4,
  // so day 1 has place 3 and lies at x 455, y 167. Day 5 has place 7, which wraps to column 1 of
  // the next row, at x 65, y 137.
  const int firstColumn = Week == 7 ? 1 : Week + 1;  // Sunday first
  const int place = firstColumn + day - 2;
  const int column = place % 7 + 1, row = place / 7;
  return {kFirstCell.x + kCellStep.x * (column - 1), kFirstCell.y + kCellStep.y * row};
}

void QdLayer::drawCalendar() {
  Widget& calendar = get("Image_bg_middle1");
  for (int day = 1; day <= daysOf(QdList.Month); ++day) {
    auto& label =
        calendar.addChild(make<Text>(std::to_string(day), TextStyle{.size = kDayFont, .color = kWhite}));
    label.setName(fmt::format("tipLabelDay{}", day));
    label.setPosition(cellOf(day));
  }
  auto& today = calendar.addChild(make<ImageView>("icon3_qdLayer.png"));
  today.setPosition(cellOf(QdList.Day));
  for (const int day : yDayTables) drawDay(day, false);
}

void QdLayer::drawDay(int day, bool stamp) {
  Widget& calendar = get("Image_bg_middle1");
  const Vec2 cell = cellOf(day);
  // Takes the cell by value, because with a stamp this runs after drawDay has returned.
  const auto tick = [&calendar, cell] {
    auto& mark = calendar.addChild(make<ImageView>("Pic_satisfy_common.png"));
    mark.setScale(0.6f);
    mark.setPosition(cell + Vec2{kTickOffset, 0});
  };
  if (!stamp) return tick();
  // If the animation cannot be built, the stamp is left out and the tick still comes.
  if (auto frames = ActionUtil::SequenceFrame("interface/actionFile/qd.plist", "qd%d_actionFile.png",
                                              kStampFrames, kStampFrame, {.loop = false})) {
    frames->setScale(2);
    frames->setPosition(cell);
    calendar.addChild(std::move(frames), 12);
  }
  // Six frames of 0.04 seconds end at 0.24, so the tick appears just as the stamp is done.
  after(kTickDelay, tick);
}

}  // namespace dusk
