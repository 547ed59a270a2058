/*
 * Builds the chat window from the server's first reply, wires its buttons and runs the player card
 * that leads to a private chat. The constructor publishes the window, loads the entries and then
 * builds the view, the tabs and the channel list, in that order, before it asks for the first
 * fill. From then on the transport finds the window through open, until leave withdraws it and
 * restores the sound. The card works on one remembered entry index, SiLiaoId, which openCard sets
 * and the card's buttons read.
 */
#include "screens/chat/ChatLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameMgr.h"
#include "core/native/YVTool.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/widget/AtlasText.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexScene.h"
#include "hub/scene/IndexState.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Friends.h"
#include "screens/chat/ChatWindow.h"
#include "screens/friend/FriendInfoLayer.h"

namespace dusk {
namespace {

using chatWindow::kAll;
using chatWindow::kBar;
using chatWindow::kSmallZoom;

constexpr const char* kSelf = "不能对自己进行操作";
constexpr const char* kAsked = "已发送添加申请，请等待对方同意！";

struct Published {
  Handle<ChatLayer> window;
};

}  // namespace

ChatLayer* ChatLayer::open() { return gameContext().get<Published>().window.get(); }

ChatLayer::ChatLayer(const GetChat::Reply& reply)
    : FeatureScreen(PopupWindow{.name = "ChatLayer", .layout = "ChatLayer.csb", .popsIn = false}) {
  PlayMgr::getInstance().updateState({.ChatState = 0});
  IndexState::updateState();
  gameContext().get<Published>().window = this;
  // The service may have named its channels before this window existed; without names the empty
  // defaults stay.
  if (!ChatHelper::keptWildCards().empty()) seWildCard(ChatHelper::keptWildCards());

  std::vector<ChatMessageRecord> rows = reply.List;
  // Puts the rows in order of id whatever the reply's order; rows of different channels with equal
  // ids keep their places.
  std::ranges::stable_sort(rows, {}, &ChatMessageRecord::Id);
  for (const ChatMessageRecord& row : rows) {
    if (!addData(row)) continue;
    // Sets the cursor from which the first poll of this channel goes on.
    int& newest = NowMaxIdTable[row.Ty];
    newest = std::max(newest, row.Id);
  }
  // The order matters: buildView sets m_list, and buildTabs makes the buttons that fillList looks
  // up to put dots on.
  buildView();
  buildTabs();
  buildChannelChoices();
  fillList(kAll);
  on(NodeEvent::Exit, [this] { leave(); });
}

ChatLayer::~ChatLayer() = default;

void ChatLayer::leave() {
  // Withdraws the window only if it is still the published one, so a newer window that has taken
  // the place stays reachable.
  if (open() == this) gameContext().get<Published>().window = nullptr;
  // Sound comes back however the window goes, in the middle of a recording or of a playback too.
  if (m_recording) stopRecording();
  if (nowOpenId && voiceTool()) voiceTool()->stopPlay();
  Data::getInstance().setAudioStatusVol();
  ChatHelper::saveShowIds();
  if (IndexScene::getLayer()) IndexScene::sendMilPower();
}

void ChatLayer::buildView() {
  m_list = &get<ListView>("ListView_content");
  m_list->setItemAlignment(0);
  for (const char* list : {"ListView_m", "ListView_content", "ListView_low"}) {
    get<ListView>(list).setScrollBarStyle(kBar);
  }
  get("Image_audio_action").setVisible(false);
  get("Image_sl_bg").setVisible(false);
  get("Image_low2").setVisible(false);
  showChannelChoices(false);
  const std::string& name = Data::getInstance().getPlayerName();
  setText("Text_low_name", name.empty() ? "my name" : name);
  get("Text_low_name").setVisible(false);

  for (const char* button : {"Button_close", "Button_changeType", "Button_send"}) {
    get<Button>(button).setZoomScale(kSmallZoom);
  }
  onTap("Button_close", [this] { onBack(); });
  onTap("Button_changeType", [this] { toggleInputMode(); });
  onTap("Button_send", [this] { send(); });
  onTap("Button_change_low_type", [this] { toggleChannelChoices(); });
  get("Button_shuohua").setTouchHandler([this](Widget&, TouchEvent event) {
    onTalk(static_cast<int>(event));
  });

  for (int tag = 1; tag <= 3; ++tag) {
    auto& button = get<Button>(fmt::format("Button_sl_{}", tag));
    button.setZoomScale(kSmallZoom);
    button.setTag(tag);
  }
  // The card stays open after both.
  onTap("Button_sl_1", [this] {
    // Both dereferences rest on openCard, which stores the index and turns away entries without a
    // FriendUId.
    socketInit::create(ViewPlayer{*ChatList.at(*SiLiaoId).FriendUId}, *this,
                       {.view = [](const PlayerProfile& reply) { FriendInfoLayer::create(reply); }});
  });
  onTap("Button_sl_2", [this] {
    socketInit::create(AskFriend{*ChatList.at(*SiLiaoId).FriendUId},
                       [](const EmptyReply&) { GameMgr::showAlertBar(kAsked); });
  });
  onTap("Button_sl_3", [this] {
    get("Image_sl_bg").setVisible(false);
    startPrivateChat();
  });
  onTap("Button_close_sl", [this] { get("Image_sl_bg").setVisible(false); });
}
void ChatLayer::seWildCard(std::vector<std::string> wildcards) {
  // Never shrinks the table: three names on the initial 11 places leave eight empty ones, and
  // getNowWildCard still finds an index for each channel.
  wildcards.resize(std::max(wildcards.size(), WildCard.size()));
  WildCard = std::move(wildcards);
}

std::string ChatLayer::getNowWildCard() const { return WildCard.at(static_cast<int>(ChannelId) - 1); }

// --- The card and private chat

void ChatLayer::openCard(int index) {
  const ChatEntry& entry = ChatList.at(index);
  // An own message to a whole channel has no other party, so it is refused like the player's own
  // id.
  if (!entry.FriendUId || *entry.FriendUId == Data::getInstance().getUserData().UId) {
    return GameMgr::showAlertBar(kSelf);
  }
  get("Image_sl_bg").setVisible(true);
  setText("Text_sl_name", entry.name_sl);
  setText("Text_sl_lv", fmt::format("LV.{}", entry.Level));
  const auto shown = DataHelper::convertNum(entry.Capa);
  auto& power = get<AtlasText>("milPower_AtlasLabel");
  power.setText(std::to_string(shown.number));
  auto& tenThousand = get("wan_Image");
  tenThousand.setVisible(shown.shortened);
  tenThousand.setAnchor({0, 0.5f});
  // Placed after the number is set, since its width depends on the digits: a width of 80 puts the
  // image at 95.
  tenThousand.setPosition(power.contentSize().width + 15, power.contentSize().height * 0.42f);
  SiLiaoId = index;
}

void ChatLayer::startPrivateChat() {
  const ChatEntry& entry = ChatList.at(*SiLiaoId);
  // Set before setNowChannel, which derives isFriend from FriendUId.
  FriendUId = entry.FriendUId;
  FriendYYUId = entry.YYUId;
  setNowChannel(ChatChannel::Private, 2);
  // Set here as well as in setNowChannel, because that returns at once when the private tab is
  // already on view; the labels below are set again for the same reason.
  isFriend = true;
  get("Button_change_low_type").setVisible(false);
  get("Text_low_name").setVisible(true);
  setText("Text_low_name", entry.name_sl);
  showChannelChoices(false);
  // Once the partner's voice id is known, messages can go through the voice service instead of the
  // server.
  ChatHelper::getYYInfo(entry.FriendUId);
}

}  // namespace dusk
