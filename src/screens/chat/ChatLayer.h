#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "screens/chat/ChatHelper.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Button;
class ImageView;
class ListView;
class Panel;
class Text;
class Widget;

// The chat window: every channel's messages or one channel's, a text field or a button to hold and speak,
// voice messages that play on a tap, and a card on any other player named in the list that leads to a
// private chat or to that player's profile. It holds its entries itself; while it is open the transport
// and the voice service's callbacks reach it through `open`.
class ChatLayer final : public FeatureScreen {
 public:
  static constexpr int maxShowNum = 50;

  explicit ChatLayer(const GetChat::Reply& reply);
  ~ChatLayer() override;

  // The open window, or null.
  static ChatLayer* open();

  // --- What the transport reads and writes
  ChatChannel ChannelId = ChatChannel::World;
  bool isFriend = false;
  std::optional<int> FriendUId;
  std::optional<int> FriendYYUId;
  std::map<ChatChannel, int> NowMaxIdTable{
      {ChatChannel::World, 0}, {ChatChannel::Army, 0}, {ChatChannel::Private, 0}};
  bool isWaitLoading = false;

  void seWildCard(std::vector<std::string> wildcards);
  std::string getNowWildCard() const;
  ChatChannel getNowChannel() const { return ChannelId; }
  // Appends a message and answers its index; nothing for one that the window holds already.
  std::optional<int> addData(const ChatMessageRecord& record);
  // Shows one entry, the last without an index.
  void addListView(std::optional<int> index = std::nullopt);
  void cleanText();
  // Ends the playing animation.
  void resetOpendId();
  // A timer that ends with the window.
  void later(Seconds delay, std::function<void()> callback) { after(delay, std::move(callback)); }

  // From a tab (mode 1), or from the channel list or a private chat (mode 2).
  void setNowChannel(ChatChannel channel, int mode);
  const std::vector<ChatEntry>& entries() const { return ChatList; }

 private:
  void onBack() override { removeFromParent(); }
  void leave();
  void buildView();
  void buildTabs();
  void buildChannelChoices();
  Button& tab(int channel) const;
  void showTab(int channel, bool shown) const;
  void tapTab(int channel);
  void toggleChannelChoices();
  void showChannelChoices(bool shown) const;
  void fillList(int mode);
  void markTab(const ChatEntry& entry) const;
  void toggleInputMode();
  void send();
  void onTalk(int phase);
  void startRecording();
  void stopRecording();
  void play(int index, Button& button);
  void openCard(int index);
  void startPrivateChat();
  void scrollToBottom();

  std::vector<ChatEntry> ChatList;
  int ShowChannelId = 0;
  int mType = 2;
  int fileId = 0;
  std::vector<std::string> WildCard = std::vector<std::string>(11);
  std::optional<int> SiLiaoId;
  std::optional<int> nowOpenId;
  bool m_recording = false;
  int m_countdown = 0;
  ListView* m_list = nullptr;
  std::optional<ActionId> m_scroll;
  std::optional<ActionId> m_fill;
  std::optional<ActionId> m_countdownTimer;
  std::optional<ActionId> m_recordAnimation;
};

}  // namespace dusk
