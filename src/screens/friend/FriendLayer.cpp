/*
 * Runs the friends screen: four tabs, each with a list view of its own that is requested anew at
 * each switch. Replies go into m_data, and rows are cloned from there on short timers if their tab
 * is still the current one. A row's tag and its callbacks hold its place in the data, counted from
 * 1. removeRow takes away the row but not the record, so the places of the remaining rows still
 * match. The number of friends lives in Data, where the requests change it and showFriendCount
 * reads it.
 */
#include "screens/friend/FriendLayer.h"

#include <fmt/core.h>

#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Friends.h"
#include "screens/friend/FlowerGift.h"
#include "screens/friend/FriendInfoLayer.h"
#include "screens/friend/FriendLayerHelper.h"
#include "ui/dialog/SimpleNoticLayerWidget.h"

namespace dusk {
namespace {

using HANDLE_TYPE = FriendLayerDataParser::HANDLE_TYPE;

// The first row comes at once and row 50 after 0.49 s.
constexpr Seconds kRowStagger = 0.01;
constexpr Size kRowButton{136, 54};
constexpr float kFreeGiftScale = 0.8f;
constexpr float kPaidGiftScale = 1;
// From the left edge of a record's row.
constexpr float kRecordIndent = 20;

struct TabInfo {
  HANDLE_TYPE type;
  const char* tab;
  const char* list;
  const char* lightCaption;
  const char* darkCaption;
  const char* empty;  // what the list says while it has no rows
};

// infoOf finds an entry by its type's number less one, so the entries must stay in the order of
// HANDLE_TYPE.
constexpr TabInfo kTabs[] = {
    {HANDLE_TYPE::FRIENDLIST, "FriendList_Image", "FriendList_ListView",
     "Pic_friendListLight_friendLayer.png", "Pic_friendListDark_friendLayer.png",
     "还没有好友，去添加好友看看吧"},
    {HANDLE_TYPE::GIVEN_RECORD, "givenRecord_Image", "GivenFlowerList_ListView",
     "Pic_givenRecordLight_friendLayer.png", "Pic_givenRecordDark_friendLayer.png", "还没有送花记录"},
    {HANDLE_TYPE::REQUESTLIST, "requestList_Image", "RequestList_ListView",
     "Pic_requestListLight_friendLayer.png", "Pic_requestListDark_friendLayer.png", "暂时没有好友申请"},
    {HANDLE_TYPE::ADD_FRIEND, "addFriend_Image", "AddFriendList_ListView",
     "Pic_addFriendLight_friendLayer.png", "Pic_addFriendDark_friendLayer.png", "暂时没有可以添加的玩家"},
};

const TabInfo& infoOf(HANDLE_TYPE type) { return kTabs[static_cast<int>(type) - 1]; }

// The buttons of a row, by list.
std::vector<const char*> buttonsOf(HANDLE_TYPE tab) {
  switch (tab) {
    case HANDLE_TYPE::FRIENDLIST: return {"breakOff_Button", "lookAbout_Button", "given_Button"};
    case HANDLE_TYPE::REQUESTLIST: return {"refuse_Button", "lookAbout_Button", "accept_Button"};
    case HANDLE_TYPE::ADD_FRIEND: return {"lookAbout_Button", "add_Button"};
    // Gift records have no buttons; showRecords builds their rows without asking here.
    default: return {};
  }
}

}  // namespace

FriendLayer::FriendLayer()
    : FeatureScreen(FullScreen{.name = "FriendLayer",
                               .layout = "FriendLayer.csb",
                               .title = "Pic_title_friendLayer.png",
                               .panels = {{"FriendBg_Image", Side::Bottom}}}),
      m_capacity(friendCapacity(tables(), PlayMgr::getInstance().getPlayerLv())) {
  // All lists start hidden, and loadList later shows the one that belongs to the current tab.
  for (const TabInfo& info : kTabs) get(info.list).setVisible(false);
  std::vector<TabGroup::Tab> tabs;
  for (const TabInfo& info : kTabs) {
    tabs.push_back({.id = static_cast<int>(info.type),
                    .button = info.tab,
                    .caption = "text_Image",
                    .lightCaption = info.lightCaption,
                    .darkCaption = info.darkCaption});
  }
  // The tabs are built here and not in the initializer list because their entries come from the
  // loop over kTabs.
  m_tabs.emplace(
      layout().root(), tabs, [this](int id) { switchTab(static_cast<HANDLE_TYPE>(id)); },
      TabGroup::Look{.light = "Pic_btnLight_common.png",
                     .dark = "Pic_btnDark_common.png",
                     .lightSize = Size{124, 68},
                     .darkSize = Size{124, 53}});
  showFriendCount();
  get("redPoint_Image").setVisible(PlayMgr::getInstance().StateList.FriendReq == 1);
}

// The first request waits for this call; the constructor sets up tabs and counters but asks the
// server for nothing.
void FriendLayer::onOpened() { loadList(); }

void FriendLayer::onClosing() {
  // Rows still waiting on their timers are dropped, so none is built while the screen closes.
  for (const TabInfo& info : kTabs) get(info.list).stopAllActions();
}

void FriendLayer::switchTab(HANDLE_TYPE tab) {
  // The exchange keeps the tab being left, so that loadList knows which list to hide.
  m_lastTab = std::exchange(m_curTab, tab);
  m_tabs->select(static_cast<int>(tab));
  if (tab == HANDLE_TYPE::REQUESTLIST) get("redPoint_Image").setVisible(false);
  loadList();
}

void FriendLayer::loadList() {
  ListView& last = listOf(m_lastTab);
  last.stopAllActions();
  // Hiding comes before showing because both tabs can be the same, as when the current tab is
  // chosen again; in the other order the list would end up hidden.
  last.setVisible(false);
  ListView& list = listOf(m_curTab);
  // Pending rows are stopped before the list is emptied, or rows of an earlier load would turn up
  // among the new ones.
  list.stopAllActions();
  list.removeAllItems();
  list.setVisible(true);
  get("empty_Panel").setVisible(false);

  // Makes the reply handler for a tab. The inner lambda copies `tab`, since the player may have
  // moved on when the reply comes: the data is then still stored, but no rows are drawn.
  const auto players = [this](HANDLE_TYPE tab) {
    return [this, tab](const FriendList& reply) {
      if (tab == HANDLE_TYPE::REQUESTLIST) m_data.parserRequestArray(reply.List);
      if (tab == HANDLE_TYPE::ADD_FRIEND) m_data.parserAddFriendArray(reply.List);
      if (m_curTab == tab) showPlayers(tab);
    };
  };
  switch (m_curTab) {
    case HANDLE_TYPE::FRIENDLIST:
      socketInit::create(GetFriends{}, *this,
                         {.model =
                              [](const GetFriends::Reply& reply) {
                                // This lands in Data and not in the screen; showFriendCount in the
                                // view below reads it back.
                                Data::getInstance().setPlayerFriendNum(reply.FriendNum);
                              },
                          .view =
                              [this](const GetFriends::Reply& reply) {
                                m_data.parserFriendArray(reply.List);
                                m_data.parserFlowerNum(reply.FlowerUse);
                                showFriendCount();
                                // The friends and the free flowers are stored whichever tab is
                                // open, but rows go in just for the open one.
                                if (m_curTab == HANDLE_TYPE::FRIENDLIST) showPlayers(HANDLE_TYPE::FRIENDLIST);
                              }});
      break;
    case HANDLE_TYPE::GIVEN_RECORD:
      socketInit::create(GetFlowerRecords{}, *this, {.view = [this](const GetFlowerRecords::Reply& reply) {
                           m_data.parserGivenRecordArray(reply.List);
                           if (m_curTab == HANDLE_TYPE::GIVEN_RECORD) showRecords();
                         }});
      break;
    case HANDLE_TYPE::REQUESTLIST:
      socketInit::create(GetFriendRequests{}, *this, {.view = players(HANDLE_TYPE::REQUESTLIST)});
      break;
    case HANDLE_TYPE::ADD_FRIEND:
      socketInit::create(GetSuggestedFriends{}, *this, {.view = players(HANDLE_TYPE::ADD_FRIEND)});
      break;
  }
}

// Rows arrive one by one, so that a long list does not hold up a frame.
void FriendLayer::showPlayers(HANDLE_TYPE tab) {
  ListView& list = listOf(tab);
  const int count = static_cast<int>(m_data.rowsOf(tab).size());
  showEmpty(count == 0);
  for (int place = 1; place <= count; ++place) {
    // The timers run on the list itself, which is why stopAllActions on it cancels the rows still
    // to come.
    list.runAction(act::after(kRowStagger * (place - 1), [this, &list, tab, place] {
      addPlayerRow(list, tab, place);
      // Scrolling waits for the first row, as there is no item 0 before it.
      if (place == 1) list.scrollToItem(0);
    }));
  }
}

void FriendLayer::addPlayerRow(ListView& list, HANDLE_TYPE tab, int place) {
  // The record is read when the row is built and not when the timer was set; at() throws if the
  // place is out of range.
  const FriendRecord& player = m_data.rowsOf(tab).at(place - 1);
  // Odd and even places take different templates, so neighbouring rows of a fresh list alternate.
  ImageView& row = list.pushBack(clone(get<ImageView>(place % 2 == 1 ? "cell1_Image" : "cell2_Image")));
  // The tag keeps the row's place in the data. Its index in the list cannot serve, because it
  // shifts as soon as an earlier row is removed.
  row.setTag(place);
  row.get<Text>("name_Text").setText(player.Name);
  row.get<Text>("lv_Text").setNumber(player.Level);
  row.get<Text>("milPower_Text").setNumber(player.Capa);
  for (const char* name : buttonsOf(tab)) {
    auto& button = row.get<Button>(name);
    button.setVisible(true);
    button.setFixedSize(kRowButton);
    button.setTag(place);
  }
  // Offers an action for each of the six buttons and connects those that exist and are visible.
  // What a tab can do is thus decided in buttonsOf; a button missing there gets no handler unless
  // its template shows it already. `row` is captured by reference, which is fine as wire is called
  // within this method alone.
  const auto wire = [&row](const char* name, std::function<void()> action) {
    if (auto* button = row.find<Button>(name); button && button->isVisible())
      button->onTap(std::move(action));
  };
  wire("breakOff_Button", [this, place] { breakOff(place); });
  // Three tabs share this button, so the tab goes along to tell which array the place belongs to.
  wire("lookAbout_Button", [this, tab, place] { lookAbout(tab, place); });
  wire("given_Button", [this, place] { giveFlowers(place); });
  wire("accept_Button", [this, place] { accept(place); });
  wire("refuse_Button", [this, place] { refuse(place); });
  wire("add_Button", [this, place] { ask(place); });
}

void FriendLayer::showRecords() {
  ListView& list = listOf(HANDLE_TYPE::GIVEN_RECORD);
  // Used here for the count; each timer reads the array again when its row is due.
  const auto& records = m_data.getGivenRecordArray();
  showEmpty(records.empty());
  for (int place = 1; place <= std::ssize(records); ++place) {
    list.runAction(act::after(kRowStagger * (place - 1), [this, &list, place] {
      ImageView& row = list.pushBack(clone(get<ImageView>("record_Image")));
      Node& line =
          row.addChild(FriendLayerHelper::createRecordCell(m_data.getGivenRecordArray().at(place - 1)));
      // Anchored at the middle of its left edge, so records of different widths all begin 20 from
      // the row's edge and stay centred in height.
      line.setAnchor({0, 0.5f});
      line.setPosition(kRecordIndent, row.contentSize().height / 2);
      if (place == 1) list.scrollToItem(0);
    }));
  }
}

void FriendLayer::showEmpty(bool empty) const {
  get("empty_Panel").setVisible(empty);
  // The text follows the current tab and is set even when the panel is hidden.
  setText("empty_Text", infoOf(m_curTab).empty);
}

void FriendLayer::breakOff(int place) {
  // A copy, so the name and the id stay those of the row that was tapped while the dialog is open.
  const FriendRecord player = m_data.getFriendArray().at(place - 1);
  SimpleNoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::BreakOffFriend, {{player.Name}, {"断绝", TextColor::red}},
      {.onConfirm = [screen = Handle(this), uid = player.Uid, place] {
        // The dialog may be answered after the screen has gone; then nothing is sent.
        if (!screen) return;
        socketInit::create(EndFriendship{uid}, *screen,
                           {.model =
                                [](const EmptyReply&) {
                                  Data& data = Data::getInstance();
                                  // The count goes down by one without a new request: 12 friends
                                  // become 11, and showFriendCount in the view shows that number.
                                  data.setPlayerFriendNum(data.getPlayerFriendNum() - 1);
                                },
                            .view =
                                [screen, place](const EmptyReply&) {
                                  screen->removeRow(HANDLE_TYPE::FRIENDLIST, place);
                                  screen->showFriendCount();
                                }});
      }});
}

// Accepting raises the shared count and takes the row from the requests. The new friend is not put
// into the friend list here; that list is requested again when its tab is opened.
void FriendLayer::accept(int place) {
  socketInit::create(AcceptFriend{m_data.getRequestArray().at(place - 1).Uid}, *this,
                     {.model =
                          [](const EmptyReply&) {
                            Data& data = Data::getInstance();
                            data.setPlayerFriendNum(data.getPlayerFriendNum() + 1);
                          },
                      .view =
                          [this, place](const EmptyReply&) {
                            removeRow(HANDLE_TYPE::REQUESTLIST, place);
                            showFriendCount();
                          }});
}

// Refusing leaves the number of friends alone, so just the row goes, once the server has answered.
void FriendLayer::refuse(int place) {
  socketInit::create(
      RefuseFriend{m_data.getRequestArray().at(place - 1).Uid}, *this,
      {.view = [this, place](const EmptyReply&) { removeRow(HANDLE_TYPE::REQUESTLIST, place); }});
}

void FriendLayer::ask(int place) {
  socketInit::create(AskFriend{m_data.getAddFriendArray().at(place - 1).Uid}, *this,
                     {.view = [this, place](const EmptyReply&) {
                       // The row leaves after the reply, so a request that gets none leaves the
                       // player in the list to be asked again.
                       removeRow(HANDLE_TYPE::ADD_FRIEND, place);
                       GameMgr::showAlertBar("已发送添加申请，请等待对方同意！");
                     }});
}

void FriendLayer::lookAbout(HANDLE_TYPE tab, int place) {
  // The handler captures nothing of this screen; the popup is put on the top node by its own
  // create.
  socketInit::create(ViewPlayer{m_data.rowsOf(tab).at(place - 1).Uid}, *this,
                     {.view = [](const PlayerProfile& reply) { FriendInfoLayer::create(reply); }});
}

void FriendLayer::giveFlowers(int place) {
  const int receiver = m_data.getFriendArray().at(place - 1).Uid;
  FlowerGift::give(*this, receiver, m_data.getFlowerNum(), [this, place](const FlowerGift::Given& given) {
    // Free flowers are counted down here without a reload: with 3 left the next gift sees 2, and
    // at 0 the chooser opens instead. A bought gift leaves the number as it is.
    if (given.wasFree) m_data.setFlowerNum(m_data.getFlowerNum() - 1);
    // The row can be gone when the reply comes, for instance after the list was emptied for a
    // reload; the gift still counts, but no petals play.
    if (ImageView* row = rowAt(HANDLE_TYPE::FRIENDLIST, place))
      FlowerGift::playEffect(*row, given.wasFree ? kFreeGiftScale : kPaidGiftScale);
  });
}

// Finds the row by its tag. Once place 2 is removed, place 3 sits at index 1, so an index worked
// out from the place would hit the wrong row.
void FriendLayer::removeRow(HANDLE_TYPE tab, int place) {
  ListView& list = listOf(tab);
  for (int index = 0; index < list.itemCount(); ++index) {
    if (list.item(index)->tag() != place) continue;
    list.removeItem(index);
    // Leaving at once matters, since the removal shifts the items behind it and each place has one
    // row.
    break;
  }
  // The reply may come when another tab is open; the empty panel is shared, so it must not appear
  // over that tab's list.
  if (list.itemCount() == 0 && m_curTab == tab) showEmpty(true);
}

void FriendLayer::showFriendCount() const {
  // Reads like "12/50". The capacity was worked out from the player's level in the constructor and
  // is not refreshed here.
  setText("friendNum_Text", fmt::format("{}/{}", Data::getInstance().getPlayerFriendNum(), m_capacity));
}

ListView& FriendLayer::listOf(HANDLE_TYPE tab) const { return get<ListView>(infoOf(tab).list); }

// Returns null when no row carries the place, either because its timer has not run yet or because
// it was removed; callers must test for it.
ImageView* FriendLayer::rowAt(HANDLE_TYPE tab, int place) const {
  ListView& list = listOf(tab);
  for (int index = 0; index < list.itemCount(); ++index)
    if (list.item(index)->tag() == place) return list.item<ImageView>(index);
  return nullptr;
}

}  // namespace dusk
