/*
 * Joins the titles of the reply with their table rows, sorts them and shows them in a paged grid
 * beside a panel about the selected one. Places in the grid count from 1 and lie one above the
 * index in TitleTable, a rule that drawCell, ChangeTitle and selected() share. A tap on a cell
 * moves NowTitle and refreshes both sides, while the button sends a request whose reply changes
 * the worn title. A changed title leads to one power calculation in onExit, or in the reply if the
 * screen has gone by then.
 */
#include "screens/title/TitleLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/effects/ShaderEffects.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "guide/GuideConfig.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

constexpr int MiddleMaxNum = 12;
constexpr Seconds kGuideDelay = 1;
constexpr Seconds kCellStagger = 0.02;

// Names of the bonus properties. A number that is not listed here counts as no bonus in
// updateRightData.
const std::map<int, std::string_view> TitleType{
    {1, "生命"}, {2, "伤害"}, {3, "生命回复"}, {4, "头部防御"}, {5, "Exp获取"}};

// By condition; {0} is the goal and {1} the progress.
constexpr std::array GetType{"累计获得自动步枪\n已获得{1}/{0}",
                             "累计获得狙击枪\n已获得{1}/{0}",
                             "累计获得散弹枪\n已获得{1}/{0}",
                             "累计获得火箭筒\n已获得{1}/{0}",
                             "累计获得手枪\n已获得{1}/{0}",
                             "累计杀死僵尸\n已杀死{1}/{0}",
                             "累计充值人民币\n已充值{1}/{0}",
                             "主角死亡次数\n已死亡{1}/{0}",
                             "竞技场赛季结束时第{0}名\n上赛季名次：{1}",
                             "训练值大于等于\n已获得{1}/{0}"};

int wornTitle() { return Data::getInstance().getUserData().Title; }

// Covers heroes and weapons alike, which is why it is kept for the end instead of running on each
// change of title.
void recomputePower() {
  PlayMgr::getInstance().updateAllHeroMilPower();
  PlayMgr::getInstance().calAllWeaponMilPower();
}

std::string bigIconOf(int titleId) { return fmt::format("bigtitle_{}.png", titleId); }

}  // namespace

TitleLayer::TitleLayer(const GetTitles::Reply& reply)
    : FeatureScreen(FullScreen{.name = "TitleLayer",
                               .layout = "TitleLayer.csb",
                               .title = "top_title_tps_titleLayer.png",
                               .panels = {{"Image_left", Side::Left}, {"Image_right", Side::Right}},
                               .dim = 0,
                               .removeDelay = 0.3}),
      m_wornAtFirst(wornTitle()),
      m_pages(layout().root(),
              {.view = "PageView",
               .pageModel = "Panel_bg1",
               .cellName = "Image_{}",
               .cellsPerPage = MiddleMaxNum,
               .dotsHost = "Panel_down_icon"},
              {.draw = [this](ImageView& cell, int place) { drawCell(cell, place); },
               .onTap = [this](ImageView&, int place) { ChangeTitle(place); }}) {
  becomeCurrent(*this);
  // The table must be filled before the grid, because the grid's draw callback reads it.
  createData(reply);
  m_pages.fill(m_pages.pagesFor(static_cast<int>(TitleTable.size())));
  get("details_Panel").setVisible(!TitleTable.empty());
  // Everything below needs at least one title: selected() would throw on an empty table.
  if (TitleTable.empty()) return;

  onTap("Button_ok", [this] { toggleWorn(); });
  updateRightData();
  growCells();
  WidgetPosAndSizeList::record(GuideTarget::TITLELAYER_FIRST_BTN, *m_pages.cellAt(1));
  WidgetPosAndSizeList::record(GuideTarget::TITLELAYER_EQUIP_BTN, get("Button_ok"));
}

void TitleLayer::onEnter() { GuideConfig::releaseAfter(*this, kGuideDelay, {{Guide::EQUIP_TITLE, 2}}); }

void TitleLayer::onExit() {
  // Compares only the first and last state, so putting a title on and taking it off again costs no
  // calculation.
  if (wornTitle() != m_wornAtFirst) recomputePower();
}

void TitleLayer::onCleanup() {
  // Sent whether or not the title changed, so that listeners can bring their title display up to
  // date.
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_BACKPAGELAYER_TITLE);
}

void TitleLayer::createData(const GetTitles::Reply& reply) {
  for (const TitleState& state : reply.List) {
    // A title without a table row is left out, since it would have no picture, condition or bonus
    // to show.
    if (const TitleRow* row = DataJsonHelper::getTitleInfoListById(state.Title))
      TitleTable.push_back({*row, state});
  }
  // Higher State comes first and, within the same State, lower PId. The swapped a and b in the
  // first member give the descending order: State 1 with PId 7 goes before State 0 with PId 2.
  std::ranges::sort(TitleTable, [](const Entry& a, const Entry& b) {
    return std::pair(b.State, a.PId) < std::pair(a.State, b.PId);
  });
}

void TitleLayer::drawCell(ImageView& cell, int place) const {
  // A page has a fixed number of cells, so those past the last title are hidden. With 14 titles,
  // place 15 and beyond stay empty, and the return keeps them from indexing past the table.
  cell.setVisible(place <= std::ssize(TitleTable));
  if (!cell.isVisible()) return;
  const Entry& entry = TitleTable[place - 1];
  auto& icon = cell.get<ImageView>("icon_Image");
  icon.setImage(bigIconOf(entry.Id));
  // Titles not yet gained are shown in grey.
  if (entry.State == 0) ShaderEffects::setGreyEffect(icon);
  cell.get("EquipSelect").setVisible(place == NowTitle);
}

void TitleLayer::growCells() const {
  // Walks the whole first page, including cells hidden for want of a title. Each one starts 0.02
  // seconds after the one before, so the twelfth starts 0.24 seconds after the slide time.
  for (int place = 1; place <= MiddleMaxNum; ++place) {
    ImageView& cell = *m_pages.cellAt(place);
    cell.setScale(0);
    cell.runAction(act::sequence(act::delay(kSlideTime + kCellStagger * place), act::scaleTo(kSlideTime, 1)));
  }
  // NowTitle is still 1 when the screen opens, so the visible selection frame is the one in the
  // first cell. It waits as long as the twelfth cell, then appears half faint and enlarged and
  // settles to full opacity and normal size.
  Widget& frame = m_pages.cellAt(1)->get("EquipSelect");
  frame.setScale(1.5f);
  frame.setOpacity(0);
  frame.runAction(act::sequence(act::delay(kSlideTime + kCellStagger * MiddleMaxNum), act::fadeTo(0, 100),
                                act::spawn(act::fadeIn(kSlideTime), act::scaleTo(kSlideTime, 1))));
}

void TitleLayer::ChangeTitle(int place) {
  // The exchange sets NowTitle before the old cell is redrawn, and this is what removes its frame.
  // Going from 1 to 5 redraws place 1 while NowTitle is already 5, then place 5.
  m_pages.redraw(std::exchange(NowTitle, place));
  m_pages.redraw(place);
  updateRightData();
}

void TitleLayer::updateRightData() const {
  const Entry& entry = selected();
  get<ImageView>("right_title_tag").setImage(bigIconOf(entry.Id));
  // Conditions count from 1 to 10; others make at() throw. Condition 6 with a goal of 100 and a
  // progress of 40 ends in 已杀死40/100. The pattern is picked at run time, hence fmt::runtime.
  setText("Text_tiaojian",
          fmt::format(fmt::runtime(GetType.at(entry.Condition - 1)), entry.Num, entry.ConditionNum));
  setText("Text_unlock_level1", std::to_string(entry.Lv));
  // An ExistTime of -1 stands for a title that does not expire.
  setText("Text_unlock_level2", entry.ExistTime == -1 ? "永久" : DataHelper::getTimeFormat(entry.ExistTime));

  // Property 2 with 10 percent gives 伤害 and +10%. An unknown property clears both texts, or those
  // of the title selected before would remain. The lines are 3 and 4 because level and duration
  // use 1 and 2.
  const auto showBonus = [&](int line, int property, int percent) {
    const bool exists = TitleType.contains(property);
    setText(fmt::format("Text_type{}", line), exists ? TitleType.at(property) : "");
    setText(fmt::format("Text_unlock_level{}", line), exists ? fmt::format("+{}%", percent) : "");
  };
  showBonus(3, entry.Property1, entry.Percent1);
  showBonus(4, entry.Property2, entry.Percent2);
  updateRightButton();
}

// The button can be used only for a gained title, and its text names what a tap would do: take off
// the worn title or put on another.
void TitleLayer::updateRightButton() const {
  const bool gained = selected().State != 0;
  auto& button = get<Button>("Button_ok");
  button.setAvailable(gained);
  button.setTitle(!gained ? "未获得" : selected().Id == wornTitle() ? "卸下" : "装备");
}

void TitleLayer::toggleWorn() {
  // Id and direction are fixed at the tap, so a reply that arrives after another title was
  // selected still applies to the right one.
  const int id = selected().Id;
  const bool wears = id != wornTitle();
  socketInit::create(WearTitle{wears ? TitleAction::Wear : TitleAction::TakeOff, id}, *this,
                     {.model =
                          [=, screen = Handle(this)](const EmptyReply&) {
                            // 0 stands for wearing no title.
                            Data::getInstance().setTitleId(wears ? id : 0);
                            GameMgr::showAlertBar(wears ? "装备好称号了！" : "称号卸下了！");
                            // If the screen has gone, onExit made its comparison before this
                            // change, so the power has to be recomputed here. While the screen is
                            // open, onExit will do it.
                            if (!screen) recomputePower();
                          },
                      .view = [this](const EmptyReply&) { updateRightButton(); }});
}

}  // namespace dusk
