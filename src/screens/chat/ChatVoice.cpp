// The chat window's input bar, a text field or a button to hold and speak, and the playing of voice messages.

#include <fmt/format.h>

#include <algorithm>

#include "core/GameMgr.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "core/config/Constant.h"
#include "core/global/Timers.h"
#include "core/native/YVTool.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"
#include "engine/storage/DeviceStorage.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/TextField.h"
#include "rules/protocol/VoiceWire.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatLayer.h"

namespace dusk {
namespace {

constexpr int kLongestRecording = 60;  // seconds
constexpr Seconds kRecordFrame = 0.3;
constexpr Seconds kPlayFrame = 0.5;
constexpr const char* kNoText = "请输入正确的文字";
constexpr const char* kHold = "按住说话";

// The voice id stays zero until cpLoginCallBack stores one, so a missing tool and an unfinished
// login both count as no login. Recording can neither start nor stop until this holds.
bool hasVoiceLogin() { return voiceTool() && Data::getInstance().YYList.UId; }

// Its counterpart is setAudioStatusVol, called on release, at the end of the countdown and from
// gVoiceOpenSpeechCallBack.
void mute() {
  AudioUtil::setSoundsVolume(0);
  AudioUtil::setMusicVolume(0);
}

std::string recordingFolder() {
  return (deviceStorage().writablePath / Constant::FileName::YaYaAudio).string();
}

}  // namespace

void ChatLayer::cleanText() { get<TextField>("TextField_content").setText(""); }

// --- Input

void ChatLayer::toggleInputMode() {
  // Mode 2 is text and mode 1 is voice. The new mode is worked out before mType is overwritten,
  // since the images below depend on it too.
  const bool toVoice = mType == 2;
  mType = toVoice ? 1 : 2;
  auto& button = get<Button>("Button_changeType");
  button.setImage(toVoice ? "bt1_2_chatLayer.png" : "bt1_1_chatLayer.png");
  get("Image_low1").setVisible(!toVoice);
  get("Image_low2").setVisible(toVoice);
}

// Acts in text mode only. The text is not trimmed, so a single space counts as a message.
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
    // The volume is set even when nothing was recorded, for instance when startRecording refused
    // for want of a friend or the countdown had already ended the recording. stopRecording does
    // nothing in those cases.
    case TouchEvent::Ended: stopRecording(); return Data::getInstance().setAudioStatusVol();
    default: return;  // sliding off goes on recording, until the release or the countdown
  }
}

void ChatLayer::startRecording() {
  if (ChannelId == ChatChannel::Private && !isFriend) {
    return GameMgr::showAlertBar(Constant::ChatContent::noReceiver);
  }
  mute();
  // Raising the number first gives each recording its own file: after 4 comes 5, saved as 5.amr.
  ++fileId;
  const std::string file = fmt::format("{}{}.amr", recordingFolder(), fileId);
  ChatHelper::beginRecording();
  // The message that was playing gets its resting picture back before its sound is cut off;
  // otherwise its pin would go on moving during the recording.
  resetOpendId();
  voiceTool()->stopPlay();
  voiceTool()->startRecord(file, static_cast<int>(ChannelId));
  m_recording = true;
  auto& button = get<Button>("Button_shuohua");
  button.setImage("bt2_2_chatLayer.png");
  button.setPressedImage("bt2_2_chatLayer.png");
  // The title shows 60 at once, and each one-second tick lowers it, so the sixtieth tick reaches 0
  // and ends the recording without a release.
  m_countdown = kLongestRecording;
  button.setTitle(fmt::format("松开结束({})", m_countdown));
  m_countdownTimer = schedule(
      *this,
      [this] {
        m_countdown = std::max(0, m_countdown - 1);
        get<Button>("Button_shuohua").setTitle(fmt::format("松开结束({})", m_countdown));
        if (m_countdown == 0) {
          // This cancels the very timer whose callback is running, so nothing after it may use the
          // captured `this`.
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
        // The level picture is a random walk and does not measure the voice. It moves by at most
        // one frame and stays within 1 to 3: a step of 1 from frame 3 gives 4, which is clamped
        // back to 3.
        frame = std::clamp(frame + Director::getInstance().random().between(-1, 1), 1, 3);
        get<ImageView>("Image_per").setImage(fmt::format("action/c{}_chatLayer.png", frame));
      },
      kRecordFrame);
}

void ChatLayer::stopRecording() {
  // Release, countdown and playback can all come here; the flag lets only the first of them do the
  // work.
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
  // The mark goes on the first tap, even if the checks below then refuse to play the message.
  if (Node* dot = button.childByName("Image_redio")) dot->removeFromParent();
  stopRecording();
  // Must be read before resetOpendId, which clears nowOpenId. With message 3 open, a tap on 3 only
  // resets it, while a tap on 5 resets 3 and goes on to start 5.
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
  // The timer runs on the pin itself, so that resetOpendId can end it with stopAllActions. From 2
  // the frames go 3, 1, 2 and round again; the picture set after this call matches that starting
  // 2.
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
  // The index is cleared before the cell is looked up, so the state is right even when the list no
  // longer has that cell. The lookup relies on cells being tagged with their index in ChatList.
  const int index = *std::exchange(nowOpenId, std::nullopt);
  Node* cell = m_list->content().childByTag(index);
  auto* button = cell ? static_cast<Widget*>(cell)->find<Button>("Button_openAudio") : nullptr;
  if (!button) return;
  auto& pin = button->get<ImageView>("Image_pin");
  pin.stopAllActions();
  pin.setImage(
      fmt::format("action/{}3_chatLayer.png", ChatCells::isRightSide(ChatList.at(index)) ? "g" : "b"));
}
}  // namespace dusk
