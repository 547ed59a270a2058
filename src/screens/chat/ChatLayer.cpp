#include "screens/chat/ChatLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameMgr.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "core/config/Constant.h"
#include "core/global/Timers.h"
#include "core/native/YVTool.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/scene/Director.h"
#include "engine/storage/DeviceStorage.h"
#include "engine/widget/AtlasText.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"
#include "hub/scene/IndexScene.h"
#include "hub/scene/IndexState.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "rules/protocol/VoiceWire.h"
#include "rules/protocol/commands/Friends.h"
#include "screens/chat/ChatCells.h"
#include "screens/friend/FriendInfoLayer.h"

namespace dusk {
namespace {

using ChatCells::channelName;

constexpr int kAll = 0;
constexpr float kTitleSize = 24;
constexpr float kSmallZoom = -0.03f;
constexpr ScrollBarStyle kBar{.autoHide = false, .width = 7, .margin = 5, .color = {166, 160, 174}};
constexpr Color kShownTitle{57, 44, 3};
constexpr Seconds kSoon = 0.01;
constexpr int kLongestRecording = 60;  // seconds
constexpr Seconds kRecordFrame = 0.3;
constexpr Seconds kPlayFrame = 0.5;
constexpr float kDotInset = 10;
constexpr const char* kNoText = "请输入正确的文字";
constexpr const char* kNoArmy = "您未加入军队";
constexpr const char* kSelf = "不能对自己进行操作";
constexpr const char* kAsked = "已发送添加申请，请等待对方同意！";
constexpr const char* kHold = "按住说话";

struct Published {
  Handle<ChatLayer> window;
};

ChatChannel asChannel(int channel) { return static_cast<ChatChannel>(channel); }

bool hasVoiceLogin() { return voiceTool() && Data::getInstance().YYList.UId; }

void mute() {
  AudioUtil::setSoundsVolume(0);
  AudioUtil::setMusicVolume(0);
}

std::string recordingFolder() {
  return (deviceStorage().writablePath / Constant::FileName::YaYaAudio).string();
}

}  // namespace

ChatLayer* ChatLayer::open() { return gameContext().get<Published>().window.get(); }

ChatLayer::ChatLayer(const GetChat::Reply& reply)
    : FeatureScreen(PopupWindow{.name = "ChatLayer", .layout = "ChatLayer.csb", .popsIn = false}) {
  PlayMgr::getInstance().updateState({.ChatState = 0});
  IndexState::updateState();
  gameContext().get<Published>().window = this;
  if (!ChatHelper::keptWildCards().empty()) seWildCard(ChatHelper::keptWildCards());

  std::vector<ChatMessageRecord> rows = reply.List;
  std::ranges::stable_sort(rows, {}, &ChatMessageRecord::Id);
  for (const ChatMessageRecord& row : rows) {
    if (!addData(row)) continue;
    int& newest = NowMaxIdTable[row.Ty];
    newest = std::max(newest, row.Id);
  }
  buildView();
  buildTabs();
  buildChannelChoices();
  fillList(kAll);
  on(NodeEvent::Exit, [this] { leave(); });
}

ChatLayer::~ChatLayer() = default;

void ChatLayer::leave() {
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

// --- Tabs and channels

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
  tab(channel).removeAllChildren();
  if (channel != kAll) return setNowChannel(asChannel(channel), 1);
  showTab(ShowChannelId, false);
  showTab(kAll, true);
  ShowChannelId = kAll;
  m_list->removeAllItems();
  fillList(kAll);
}

void ChatLayer::buildChannelChoices() {
  auto& choices = get<ListView>("ListView_low");
  choices.removeAllItems();
  for (const auto& [channel, title] : ChatCells::PinDaoTable) {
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
  buildChannelChoices();
  showChannelChoices(true);
}

// The list stands in a well of its own.
void ChatLayer::showChannelChoices(bool shown) const {
  Widget& choices = get("ListView_low");
  choices.setVisible(shown);
  choices.parent()->setVisible(shown);
}

void ChatLayer::setNowChannel(ChatChannel channel, int mode) {
  const int number = static_cast<int>(channel);
  if (ShowChannelId == number) return;
  if (channel == ChatChannel::Army && Data::getInstance().getUserData().ArmyId == 0) {
    return GameMgr::showAlertBar(kNoArmy);
  }
  showTab(ShowChannelId, false);
  ChannelId = channel;
  if (mode == 1 || ShowChannelId != kAll) ShowChannelId = number;
  get<Button>("Button_change_low_type").setTitle(channelName(channel));
  showTab(ShowChannelId, true);
  const bool privately = channel == ChatChannel::Private;
  get("Text_low_name").setVisible(privately);
  get("Button_change_low_type").setVisible(!privately);
  isFriend = privately && FriendUId.has_value();
  showChannelChoices(false);
  if (ShowChannelId != kAll) {
    m_list->removeAllItems();
    fillList(number);
  }
}

void ChatLayer::seWildCard(std::vector<std::string> wildcards) {
  wildcards.resize(std::max(wildcards.size(), WildCard.size()));
  WildCard = std::move(wildcards);
}

std::string ChatLayer::getNowWildCard() const { return WildCard.at(static_cast<int>(ChannelId) - 1); }

// --- The list

std::optional<int> ChatLayer::addData(const ChatMessageRecord& record) {
  // Replies that overlap bring a message twice; it is shown once.
  const bool held = std::ranges::any_of(
      ChatList, [&](const ChatEntry& entry) { return entry.Id == record.Id && entry.PType == record.Ty; });
  if (held) return std::nullopt;
  ChatList.push_back(ChatHelper::parseData(record));
  return static_cast<int>(ChatList.size()) - 1;
}

void ChatLayer::fillList(int mode) {
  if (m_fill) stopAction(*m_fill);
  m_fill = performWithDelay(
      *this,
      [this, mode] {
        m_fill.reset();
        get("Text_empty").setVisible(m_list->itemCount() == 0);
        for (int index = 0; index < std::ssize(ChatList); ++index) {
          const ChatEntry& entry = ChatList[index];
          if (mode == kAll || static_cast<int>(entry.PType) == mode) {
            addListView(index);
          } else {
            markTab(entry);
          }
        }
      },
      kSoon);
}

void ChatLayer::markTab(const ChatEntry& entry) const {
  const auto mark = ChatHelper::shownMark(entry.PType);
  Button& button = tab(static_cast<int>(entry.PType));
  if (!mark || entry.Id <= *mark || button.childByName("Image_redio")) return;
  auto& dot = button.addChild(make<ImageView>("icon12_chatLayer.png"));
  dot.setName("Image_redio");
  dot.setPosition(button.contentSize().width - kDotInset, button.contentSize().height - kDotInset);
}

void ChatLayer::addListView(std::optional<int> index) {
  if (!index) index = static_cast<int>(ChatList.size()) - 1;
  if (*index < 0 || *index >= std::ssize(ChatList)) return;
  const ChatEntry& entry = ChatList[*index];
  if (ShowChannelId != kAll && entry.PType != ChannelId) return markTab(entry);
  if (m_list->itemCount() >= maxShowNum) m_list->removeItem(0);

  const auto mark = ChatHelper::shownMark(entry.PType);
  const bool unread = !entry.isOwn() && mark && entry.Id > *mark;
  auto cell = clone(get(fmt::format("Panel_content_type{}", ChatCells::templateOf(entry))));
  // The bar is always shown, so the player's own lines, which end at the right, stop short of it.
  cell->setContentSize({m_list->contentSize().width - kBar.width - kBar.margin, cell->contentSize().height});
  ChatCells::fill(*cell, entry, *index, unread);
  cell->setTag(*index);
  cell->get("Text_content_name").onTap([this, at = *index] { openCard(at); });
  if (auto* play = cell->find<Button>("Button_openAudio")) {
    play->onTap([this, at = *index, play] { this->play(at, *play); });
  }
  m_list->pushBack(std::move(cell));
  get("Text_empty").setVisible(false);
  scrollToBottom();
  ChatHelper::saveShowId(entry.PType, entry.Id);
}

void ChatLayer::scrollToBottom() {
  if (m_scroll) stopAction(*m_scroll);
  m_scroll = performWithDelay(
      *this,
      [this] {
        m_scroll.reset();
        m_list->scrollToEnd(kSoon);
      },
      kSoon);
}

void ChatLayer::cleanText() { get<TextField>("TextField_content").setText(""); }

// --- Input

void ChatLayer::toggleInputMode() {
  const bool toVoice = mType == 2;
  mType = toVoice ? 1 : 2;
  auto& button = get<Button>("Button_changeType");
  button.setImage(toVoice ? "bt1_2_chatLayer.png" : "bt1_1_chatLayer.png");
  get("Image_low1").setVisible(!toVoice);
  get("Image_low2").setVisible(toVoice);
}

void ChatLayer::send() {
  if (mType != 2) return;
  if (ChannelId == ChatChannel::Private && !FriendUId) {
    return GameMgr::showAlertBar(Constant::ChatContent::noReceiver);
  }
  const std::string& text = get<TextField>("TextField_content").text();
  if (text.empty()) return GameMgr::showAlertBar(kNoText);
  ChatHelper::sendText(text);
}

void ChatLayer::onTalk(int phase) {
  if (!hasVoiceLogin()) return;
  switch (static_cast<TouchEvent>(phase)) {
    case TouchEvent::Began: return startRecording();
    case TouchEvent::Ended: stopRecording(); return Data::getInstance().setAudioStatusVol();
    default: return;  // sliding off goes on recording, until the release or the countdown
  }
}

void ChatLayer::startRecording() {
  if (ChannelId == ChatChannel::Private && !isFriend) {
    return GameMgr::showAlertBar(Constant::ChatContent::noReceiver);
  }
  mute();
  ++fileId;
  const std::string file = fmt::format("{}{}.amr", recordingFolder(), fileId);
  ChatHelper::beginRecording();
  resetOpendId();
  voiceTool()->stopPlay();
  voiceTool()->startRecord(file, static_cast<int>(ChannelId));
  m_recording = true;
  auto& button = get<Button>("Button_shuohua");
  button.setImage("bt2_2_chatLayer.png");
  button.setPressedImage("bt2_2_chatLayer.png");
  m_countdown = kLongestRecording;
  button.setTitle(fmt::format("松开结束({})", m_countdown));
  m_countdownTimer = schedule(
      *this,
      [this] {
        m_countdown = std::max(0, m_countdown - 1);
        get<Button>("Button_shuohua").setTitle(fmt::format("松开结束({})", m_countdown));
        if (m_countdown == 0) {
          stopRecording();
          Data::getInstance().setAudioStatusVol();
        }
      },
      1);

  get("Image_audio_action").setVisible(true);
  auto& level = get<ImageView>("Image_per");
  level.setImage("action/c1_chatLayer.png");
  m_recordAnimation = schedule(
      *this,
      [this, frame = 1]() mutable {
        frame = std::clamp(frame + Director::getInstance().random().between(-1, 1), 1, 3);
        get<ImageView>("Image_per").setImage(fmt::format("action/c{}_chatLayer.png", frame));
      },
      kRecordFrame);
}

void ChatLayer::stopRecording() {
  if (!m_recording || !hasVoiceLogin()) return;
  m_recording = false;
  if (m_countdownTimer) stopAction(*std::exchange(m_countdownTimer, std::nullopt));
  if (m_recordAnimation) stopAction(*std::exchange(m_recordAnimation, std::nullopt));
  voiceTool()->stopRecord();
  auto& button = get<Button>("Button_shuohua");
  button.setImage("bt2_1_chatLayer.png");
  button.setPressedImage("bt2_1_chatLayer.png");
  button.setTitle(kHold);
  get("Image_audio_action").setVisible(false);
}

// --- Playback

void ChatLayer::play(int index, Button& button) {
  if (!voiceTool()) return;
  if (Node* dot = button.childByName("Image_redio")) dot->removeFromParent();
  stopRecording();
  const bool again = nowOpenId == index;
  resetOpendId();
  if (again) return;
  const ChatEntry& entry = ChatList.at(index);
  // Only what the voice service issued is played: another player's message could name anything.
  if (!voice::isRecordingUrl(entry.url)) return;
  mute();
  voiceTool()->playRecord(entry.url, index);
  nowOpenId = index;
  const char* set = ChatCells::isRightSide(entry) ? "g" : "b";
  schedule(
      button.get("Image_pin"),
      [&pin = button.get<ImageView>("Image_pin"), set, frame = 2]() mutable {
        frame = frame % 3 + 1;
        pin.setImage(fmt::format("action/{}{}_chatLayer.png", set, frame));
      },
      kPlayFrame);
  button.get<ImageView>("Image_pin").setImage(fmt::format("action/{}2_chatLayer.png", set));
}

void ChatLayer::resetOpendId() {
  if (!nowOpenId) return;
  const int index = *std::exchange(nowOpenId, std::nullopt);
  Node* cell = m_list->content().childByTag(index);
  auto* button = cell ? static_cast<Widget*>(cell)->find<Button>("Button_openAudio") : nullptr;
  if (!button) return;
  auto& pin = button->get<ImageView>("Image_pin");
  pin.stopAllActions();
  pin.setImage(
      fmt::format("action/{}3_chatLayer.png", ChatCells::isRightSide(ChatList.at(index)) ? "g" : "b"));
}

// --- The card and private chat

void ChatLayer::openCard(int index) {
  const ChatEntry& entry = ChatList.at(index);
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
  tenThousand.setPosition(power.contentSize().width + 15, power.contentSize().height * 0.42f);
  SiLiaoId = index;
}

void ChatLayer::startPrivateChat() {
  const ChatEntry& entry = ChatList.at(*SiLiaoId);
  FriendUId = entry.FriendUId;
  FriendYYUId = entry.YYUId;
  setNowChannel(ChatChannel::Private, 2);
  isFriend = true;
  get("Button_change_low_type").setVisible(false);
  get("Text_low_name").setVisible(true);
  setText("Text_low_name", entry.name_sl);
  showChannelChoices(false);
  ChatHelper::getYYInfo(entry.FriendUId);
}

}  // namespace dusk
