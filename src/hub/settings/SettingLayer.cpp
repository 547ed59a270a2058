/*
 * Lets the player edit a draft copy of the local settings and puts it into force only if the save
 * button was tapped. The constructor binds the switches and check boxes to fields of m_draft, so a
 * change stays inside the window at first. Saving just sets m_saved and closes; onClosed then
 * writes the draft and adjusts the sound. Gift codes and renaming don't wait for a save.
 */
#include "hub/settings/SettingLayer.h"

#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "hub/settings/SwitchControl.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Profile.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {

SettingLayer::SettingLayer()
    : FeatureScreen(PopupWindow{.name = "SettingLayer",
                                .layout = "settingLayer.csb",
                                .closeButton = "close_Button",
                                .dimCloses = true,
                                .keepsHubVisible = true}) {
  const UserRecord& user = Data::getInstance().userList;
  setText("name_Text", user.Name);
  setText("UID_Text", std::to_string(user.UId));
  setText("qq_Text", Configuration::getInstance().build.serviceContact);

  addSwitch("music", m_draft.MusicStatus);
  addSwitch("Effect", m_draft.AudioStatus);
  bindChoice("joyStick_CheckBox", "dirKey_CheckBox", m_draft.DirControl);
  bindChoice("shootKey_CheckBox", "touch_CheckBox", m_draft.ShootType);
  bindRenaming();
  onTap("getReward_Button", [this] { redeem(); });
  onTap("save_Button", [this] {
    m_saved = true;
    close();
  });
}

// `change` holds a reference to the draft field and lives on inside the switch, so `setting` must
// outlive that switch, as a member of m_draft does. `name` is copied because the callers' string
// is a temporary.
void SettingLayer::addSwitch(const std::string& name, bool& setting) {
  const auto change = [this, name, &setting](bool on) {
    constexpr const char* kUnlit = "Pic_dotBg_noticLayer.png";
    setting = on;
    get<ImageView>(name + "Left_Image").setImage(on ? kUnlit : "Pic_blueDot_noticLayer.png");
    get<ImageView>(name + "Right_Image").setImage(on ? "Pic_RedDot_noticLayer.png" : kUnlit);
  };
  // Draws the dots for the starting value, since SwitchControl calls back only on a tap.
  change(setting);
  Widget& place = get(name + "_Panel");
  SwitchControl& control = place.add<SwitchControl>(setting, change);
  control.setName(name + "_Switch");
  control.setPosition(place.contentSize().center());
}

void SettingLayer::bindChoice(const char* joystickBox, const char* buttonsBox, ControlStyle& setting) {
  auto& first = get<CheckBox>(joystickBox);
  auto& second = get<CheckBox>(buttonsBox);
  // Sets both boxes whichever was tapped, so a tap on the ticked one ticks it again and the pair
  // keeps exactly one choice.
  const auto choose = [&first, &second, &setting](ControlStyle style) {
    setting = style;
    first.setSelected(style == ControlStyle::Joystick);
    second.setSelected(style == ControlStyle::Buttons);
  };
  choose(setting);
  first.onToggle([choose](bool) { choose(ControlStyle::Joystick); });
  second.onToggle([choose](bool) { choose(ControlStyle::Buttons); });
}

void SettingLayer::onClosed() {
  if (!m_saved) return;
  // Overwrites these four fields alone and leaves the rest of the stored settings as they are.
  FileHelper::setFileData([this](LocalSettings& config) {
    config.MusicStatus = m_draft.MusicStatus;
    config.AudioStatus = m_draft.AudioStatus;
    config.DirControl = m_draft.DirControl;
    config.ShootType = m_draft.ShootType;
  });
  if (m_draft.MusicStatus) {
    AudioUtil::setMusicVolume(AudioUtil::kMusicVolume);
    AudioUtil::playMusicById(MusicId::Hub);
  } else {
    AudioUtil::pauseMusic();
  }
  AudioUtil::applySoundsSwitch();
}

void SettingLayer::redeem() {
  const std::string& code = get<TextField>("rewardNum_TextField").text();
  if (code.empty()) return GameMgr::showAlertBar("请输入正确的兑换码");
  socketInit::create(RedeemCode{code}, [](const RewardReply& reply) {
    // The window shows what getPackDiffNum makes of the reply, not the reply itself.
    NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
  });
}

}  // namespace dusk
