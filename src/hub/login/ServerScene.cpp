/*
 * Fills the world-picking screen from a single server list reply and lets the player switch
 * worlds. The constructor copies the list, fills the two top buttons, clones the page buttons and
 * opens page 0; paging afterwards reads that copy and sends nothing. The ten world buttons are
 * reused from page to page through updateData. A tap on one stores the world in Data, tells
 * listeners to refresh and closes the screen.
 */
#include "hub/login/ServerScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/Constant.h"
#include "core/global/ListenerEvent.h"
#include "core/state/Data.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Widgets.h"

namespace dusk {
namespace {

constexpr int kPerPage = 10;
constexpr float kScrollStep = 50;
constexpr Seconds kScrollTime = 0.3;

}  // namespace

ServerScene::ServerScene(const GetServerList::Reply& reply)
    : FeatureScreen(FullScreen{.name = "ServerScene",
                               .layout = "ServerLayer.csb",
                               .title = "font_change_LoginLayer.png",
                               .panels = {{"Image_left_bg", Side::Left}, {"Image_right_bg", Side::Right}},
                               .background = "resource/image/LoginLayer/bg2_LoginLayer.png",
                               .dim = 0}),
      ServerList(reply.List) {
  const ServerEntry& chosen = Data::getInstance().ServerList;
  // Without a recommendation the first button falls back to the chosen world, so both top buttons
  // then show the same one.
  updateData(get<Button>("Button_top1"), reply.Recommend.empty() ? chosen : reply.Recommend.front(), false);
  updateData(get<Button>("Button_top2"), chosen, false);
  buildPageList();
  showPage(0);
}

ListView& ServerScene::pageList() const { return get<ListView>("ListView_left"); }

void ServerScene::buildPageList() {
  ListView& list = pageList();
  Button& first = get<Button>("Button_Change1");
  // Page 0 is let through even for an empty list, because its button belongs to the layout and
  // still needs a title and a tap handler. With 23 worlds the loop makes pages 0, 1 and 2, and
  // stops at 3 since 30 is not below 23.
  for (int page = 0; page == 0 || page * kPerPage < std::ssize(ServerList); ++page) {
    Button& button = page == 0 ? first : list.pushBack(clone(first));
    button.setName(fmt::format("Button_Change{}", page + 1));
    // The range comes from the page size and not from the list, so the last page of 23 worlds
    // still reads 21-30.
    button.setTitle(fmt::format("{}-{}区", page * kPerPage + 1, (page + 1) * kPerPage));
    button.onTap([this, page] { showPage(page); });
  }
  list.setScrollBarStyle({.autoHide = false});
  list.refresh();
  list.onScroll([this] { updateArrows(); });
  onTap("Button_up", [this] { scrollPages(-kScrollStep); });
  onTap("Button_down", [this] { scrollPages(kScrollStep); });
  updateArrows();
}

void ServerScene::scrollPages(float percent) {
  // Clamping makes a step near an end stop at it: from 30 percent, a step of -50 goes to 0.
  pageList().scrollToPercent(std::clamp(pageList().scrollPercent() + percent, 0.f, 100.f), kScrollTime);
}

void ServerScene::updateArrows() {
  const ListView& list = pageList();
  get("Button_up").setBright(list.scrollOffset() > 0);
  get("Button_down").setBright(list.scrollOffset() < list.maxScrollOffset());
}

void ServerScene::showPage(int page) {
  for (int i = 0; i < pageList().itemCount(); ++i) {
    pageList().item<Button>(i)->setImage(i == page ? "button_icon1_common.png" : "Pic_btnDark2_common.png");
  }
  for (int i = 0; i < kPerPage; ++i) {
    const int index = page * kPerPage + i;
    // With 23 worlds, page 2 covers indexes 20 to 29; from 23 on a default entry is used instead
    // of reading past the vector.
    const ServerEntry entry = index < std::ssize(ServerList) ? ServerList[index] : ServerEntry{};
    updateData(get<Button>(fmt::format("Button_{}", i + 1)), entry,
               entry.Id == Data::getInstance().ServerList.Id);
  }
}

void ServerScene::updateData(Button& button, const ServerEntry& entry, bool highlighted) {
  button.setVisible(entry.Id != 0);
  button.setImage(highlighted ? "kuang2_LoginLayer.png" : "kuang3_LoginLayer.png");
  // A newer server may know more statuses than we have icons.
  const std::string status = fmt::format("font_status{}_LoginLayer.png", entry.Stat);
  button.get<ImageView>("Image_status").setImage(FrameCache::getInstance().find(status) ? status : "");
  button.get<Text>("Text_serverName").setText(entry.Name);
  // The entry is captured by copy, since showPage passes a loop local that is gone before the tap.
  button.onTap([this, entry] { ChangeServer(entry); });
}

void ServerScene::ChangeServer(const ServerEntry& entry) {
  // Stored before the event goes out, so a listener that reads Data finds the new world.
  Data::getInstance().setServerList(entry);
  ListenerEvent::dispatchCustomEvent(Constant::EventName::RefreshLoginServerList);
  close();
}

}  // namespace dusk
