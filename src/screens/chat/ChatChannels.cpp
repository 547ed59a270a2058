// The chat window's tabs, one for every channel and one for all, and the list of channels to write in.

#include <fmt/format.h>

#include "core/GameMgr.h"
#include "core/state/Data.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatLayer.h"
#include "screens/chat/ChatWindow.h"

namespace dusk {
namespace {

using ChatCells::channelName;
using chatWindow::kAll;
using chatWindow::kSmallZoom;

constexpr float kTitleSize = 24;
constexpr Color kShownTitle{57, 44, 3};
constexpr const char* kNoArmy = "您未加入军队";

ChatChannel asChannel(int channel) { return static_cast<ChatChannel>(channel); }

}  // namespace

// The search goes through ListView_m because the channel choices in ListView_low carry the same
// Button_ names.
Button& ChatLayer::tab(int channel) const {
  return get<ListView>("ListView_m").get<Button>(fmt::format("Button_{}", channel));
}

void ChatLayer::showTab(int channel, bool shown) const {
  Button& button = tab(channel);
  button.setImage(shown ? "icon8_chatLayer.png" : "icon4_chatLayer.png");
  button.setPressedImage(shown ? "icon8_chatLayer.png" : "icon4_chatLayer.png");
  button.setTitleColor(shown ? kShownTitle : kWhite);
}

void ChatLayer::buildTabs() {
  auto& tabs = get<ListView>("ListView_m");
  for (const auto& [channel, title] : ChatCells::AllPinDaoTable) {
    auto& button = tabs.pushBack(make<Button>("icon4_chatLayer.png"));
    button.setName(fmt::format("Button_{}", channel));
    button.setTag(channel);
    button.setTitle(title);
    TextStyle style = button.titleStyle();
    style.size = kTitleSize;
    style.font = Font::Heading;
    button.setTitleStyle(style);
    button.setZoomScale(kSmallZoom);
    button.onTap([this, channel] { tapTab(channel); });
    showTab(channel, channel == kAll);
  }
}

void ChatLayer::tapTab(int channel) {
  if (channel == ShowChannelId) return;
  // Takes off the unseen-messages dot, which markTab adds as a child of the tab button.
  tab(channel).removeAllChildren();
  if (channel != kAll) return setNowChannel(asChannel(channel), 1);
  showTab(ShowChannelId, false);
  showTab(kAll, true);
  // ChannelId is left alone, so the player goes on writing to the channel chosen last while
  // reading them all.
  ShowChannelId = kAll;
  m_list->removeAllItems();
  fillList(kAll);
}

void ChatLayer::buildChannelChoices() {
  auto& choices = get<ListView>("ListView_low");
  choices.removeAllItems();
  for (const auto& [channel, title] : ChatCells::PinDaoTable) {
    // The channel already written to is no choice, except in a private chat with a partner, where
    // picking it leads out of that chat's mode.
    if (!isFriend && asChannel(channel) == ChannelId) continue;
    const char* image = channel == 1 ? "bt3_2_chatLayer.png" : "bt3_1_chatLayer.png";
    auto& button = choices.pushBack(make<Button>(image, image));
    button.setName(fmt::format("Button_{}", channel));
    button.setContentSize({161, 37});
    button.setTitle(title);
    TextStyle style = button.titleStyle();
    style.size = kTitleSize;
    button.setTitleStyle(style);
    button.onTap([this, channel] {
      if (asChannel(channel) == ChannelId && !isFriend) return;
      setNowChannel(asChannel(channel), 2);
      showChannelChoices(false);
    });
  }
}

void ChatLayer::toggleChannelChoices() {
  if (get("ListView_low").isVisible()) return showChannelChoices(false);
  // Built anew at each opening, because the entry left out depends on the present ChannelId and
  // isFriend.
  buildChannelChoices();
  showChannelChoices(true);
}

// The list stands in a well of its own.
void ChatLayer::showChannelChoices(bool shown) const {
  Widget& choices = get("ListView_low");
  choices.setVisible(shown);
  choices.parent()->setVisible(shown);
}

// ShowChannelId is the tab on view and ChannelId the channel written to. Mode 1 sets both; mode 2
// leaves the tab for all in place. Example: with that tab shown, choosing 2 from the list gives
// ChannelId 2 and ShowChannelId 0; with tab 1 shown, the same choice moves both to 2 and refills
// the list.
void ChatLayer::setNowChannel(ChatChannel channel, int mode) {
  const int number = static_cast<int>(channel);
  if (ShowChannelId == number) return;
  // Tested before any state changes, so that a refusal leaves the tab, the channel and the list as
  // they were.
  if (channel == ChatChannel::Army && Data::getInstance().getUserData().ArmyId == 0) {
    return GameMgr::showAlertBar(kNoArmy);
  }
  // Must run while ShowChannelId still names the old tab; the second call below lights whichever
  // tab is then current.
  showTab(ShowChannelId, false);
  ChannelId = channel;
  if (mode == 1 || ShowChannelId != kAll) ShowChannelId = number;
  get<Button>("Button_change_low_type").setTitle(channelName(channel));
  showTab(ShowChannelId, true);
  const bool privately = channel == ChatChannel::Private;
  get("Text_low_name").setVisible(privately);
  get("Button_change_low_type").setVisible(!privately);
  // FriendUId outlives a change of channel, so coming back to the private channel resumes the chat
  // with the last partner.
  isFriend = privately && FriendUId.has_value();
  showChannelChoices(false);
  // With the tab for all on view, a new channel to write in changes nothing in the list.
  if (ShowChannelId != kAll) {
    m_list->removeAllItems();
    fillList(number);
  }
}
}  // namespace dusk
