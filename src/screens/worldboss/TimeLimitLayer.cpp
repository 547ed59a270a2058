/*
 * Keeps its own copy of the event list, draws it into a paged grid and counts each event down once
 * a second until it is running. The grid calls drawCell with positions that start at 1, while the
 * list is indexed from 0; a cell's tag carries that index to the tap handler. Both drawCell and
 * tick end in showRunning, which turns a waiting cell into a running one.
 */
#include "screens/worldboss/TimeLimitLayer.h"

#include <fmt/format.h>

#include "core/effects/ShaderEffects.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"
#include "hub/navigation/NavigationMgr.h"

namespace dusk {
namespace {

constexpr int kCellsPerPage = 6;
// Negative, so it can't be mistaken for an index into the event list.
constexpr int kEmptySlot = -10;
constexpr float kBackgroundLift = 20;
constexpr float kNamePadding = 40;
constexpr Seconds kTick = 1;

// Days run from 1, Monday, to 7, Sunday; any other number, such as 0, reads as every day.
const char* weekDayName(int day) {
  constexpr const char* kNames[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
  return day >= 1 && day <= 7 ? kNames[day - 1] : "每天";
}

// "18|00|00" as "18:00".
std::string hoursAndMinutes(const std::string& time) {
  // Cuts at the last bar, so "18|00|00" becomes "18|00" before the bars turn into colons. A text
  // without a bar comes back whole.
  const std::size_t last = time.rfind('|');
  std::string shown = time.substr(0, last == std::string::npos ? time.size() : last);
  std::ranges::replace(shown, '|', ':');
  return shown;
}

const char* backgroundOf(int eventId) {
  return eventId == kWorldBossEvent ? "Pic_worldBossBg_worldBoss.png" : "";
}

void showName(Widget& state, const std::string& name) {
  auto& text = state.get<Text>("name_Text");
  // The text must be set before it is measured, since the background takes its width from it: a
  // name 100 wide gets a background of 140.
  text.setText(name);
  Widget& background = state.get("nameBg_Image");
  background.setContentSize({text.contentSize().width + kNamePadding, background.contentSize().height});
  text.setPosition(background.contentSize().center());
}

}  // namespace

TimeLimitLayer::TimeLimitLayer(const GetEvents::Reply& reply)
    : FeatureScreen(FullScreen{.name = "TimeLimitLayer",
                               .layout = "WorldBossMainLayer.csb",
                               .title = "Pic_title_worldBoss.png",
                               .panels = {{"content_Panel", Side::Right}}}),
      m_timeLimitDataArray(reply.List),
      m_pages(layout().root(),
              {.view = "content_PageView",
               .pageModel = "contentModelCell_Panel",
               .cellName = "modelCell{}_Panel",
               .cellsPerPage = kCellsPerPage,
               .dotsHost = std::ssize(reply.List) > kCellsPerPage ? "dots_Node" : ""},
              {.draw = [this](ImageView& cell, int position) { drawCell(cell, position); },
               .onTap =
                   [this](ImageView& cell, int) {
                     // Empty cells take touches too, and this test keeps their tag from reaching
                     // `at`, which would throw.
                     if (cell.tag() == kEmptySlot) return;
                     if (m_timeLimitDataArray.at(cell.tag()).Id == kWorldBossEvent)
                       NavigationMgr::getInstance().jumpToLayer(FuncType::WorldBoss);
                   }}) {
  get<PageView>("content_PageView").setTurnThreshold(100);
}

void TimeLimitLayer::onEnter() {
  m_pages.fill(m_pages.pagesFor(static_cast<int>(m_timeLimitDataArray.size())));
  schedule(
      *this, [this] { tick(); }, kTick);
}

void TimeLimitLayer::drawCell(ImageView& cell, int position) const {
  // The cell starts as an empty slot and stays so if no event falls on it: with 8 events,
  // positions 9 to 12 of the second page end at the return below.
  cell.setTag(kEmptySlot);
  cell.setTouchEnabled(true);
  cell.get("unOpen_Image").setVisible(true);
  cell.get("unActivity_Image").setVisible(false);
  cell.get("onActivity_Image").setVisible(false);
  if (position > std::ssize(m_timeLimitDataArray)) return;

  const int index = position - 1;
  const TimeLimitRow& row = m_timeLimitDataArray[index];
  const TimedEventRow* event = tables().TimeLimit.find(row.Id);
  cell.setTag(index);
  cell.get("unOpen_Image").setVisible(false);
  // A cell that is drawn again would otherwise gather one background on top of another.
  if (Node* old = cell.childByName("eventBg")) old->removeFromParent();
  auto& background = cell.addChild(make<ImageView>(backgroundOf(row.Id)));
  // The background is added after the layout's own images, so these are raised to stay in front of
  // it.
  for (const char* state : {"unActivity_Image", "onActivity_Image"}) cell.get(state).setZOrder(1);
  background.setName("eventBg");
  background.setPosition(cell.contentSize().center() + Vec2{0, kBackgroundLift});
  // Leaves before the grey effect and the schedule, which are for waiting events only.
  if (row.State == 1) return showRunning(cell, position);

  ShaderEffects::setGreyEffect(background);
  Widget& waiting = cell.get("unActivity_Image");
  waiting.setVisible(true);
  // Without a table row the event still shows as waiting, but with no schedule or name set.
  if (!event) return;
  waiting.get<Text>("openDate_Text")
      .setText(fmt::format("{} {}-{}", weekDayName(event->Day), hoursAndMinutes(event->StartTime),
                           hoursAndMinutes(event->EndTime)));
  showName(waiting, event->Name);
}

// An event that has begun is drawn anew as running, in colour and with its name.
void TimeLimitLayer::showRunning(ImageView& cell, int position) const {
  const TimedEventRow* event = tables().TimeLimit.find(m_timeLimitDataArray.at(position - 1).Id);
  // Needed when tick calls this for a cell that drawCell had greyed while the event waited.
  if (Node* background = cell.childByName("eventBg")) ShaderEffects::resetGLState(*background);
  cell.get("unOpen_Image").setVisible(false);
  cell.get("unActivity_Image").setVisible(false);
  Widget& running = cell.get("onActivity_Image");
  running.setVisible(true);
  if (event) showName(running, event->Name);
}

void TimeLimitLayer::tick() {
  for (int index = 0; index < std::ssize(m_timeLimitDataArray); ++index) {
    TimeLimitRow& row = m_timeLimitDataArray[index];
    // Only the step from 1 to 0 gets past this line. A time of 3 goes to 2 and 1 and starts the
    // event on the third tick; a time already at 0 is left alone and never starts it twice.
    if (row.RemainTime <= 0 || --row.RemainTime > 0) continue;
    // The state is kept even if the grid has no cell for the event now, so a later drawCell shows
    // it as running.
    row.State = 1;
    if (ImageView* cell = m_pages.cellAt(index + 1)) showRunning(*cell, index + 1);
  }
}

}  // namespace dusk
