/*
 * Runs the renaming panel of the settings window, from the sliding halves to the server's reply.
 * Opening slides two images in and then shows the form; confirming checks the name, hides the
 * panel and asks how to pay, with a rename card if the player has one and gold otherwise. After
 * that dialog sendName makes the request, and the reply updates the player's record first through
 * takeNewName, then the name in the window.
 */
#include <fmt/format.h>

#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "hub/login/GiveNameScene.h"
#include "hub/scene/IndexHelper.h"
#include "hub/settings/SettingLayer.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Profile.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

constexpr const char* kShield = "renameShield_Panel";
constexpr const char* kLeft = "changeNameLeft_Image";
constexpr const char* kRight = "changeNameRight_Image";
constexpr const char* kForm = "renameForm_Panel";
constexpr const char* kField = "newName_TextField";

std::string price() { return fmt::format("{}金币", kRenameGold); }

// `card` is the stack that the server has taken one from; none when it took gold.
void takeNewName(const std::string& name, int gold, PackId card) {
  UserRecord& user = Data::getInstance().userList;
  user.Name = name;
  // The reply carries the new total, so nothing is subtracted here.
  user.Gold = gold;
  PlayMgr::getInstance().subPackNum(card);
  // These refreshes take no values, so the record has to be changed before them.
  IndexHelper::updateMoney();
  IndexHelper::updateUserName();
  GameMgr::showAlertBar(card == PackId{} ? "消耗" + price() : "改名成功！");
}

}  // namespace

void SettingLayer::bindRenaming() {
  // Built once and reused by openRenaming and slideRenamingOut.
  m_renameSlides = {Slide(get(kLeft), Side::Left), Slide(get(kRight), Side::Right)};
  onTap("changeName_Button", [this] { openRenaming(); });
  onTap("randomName_Button", [this] { suggestName(get<TextField>(kField)); });
  onTap("cancel_Button", [this] { slideRenamingOut(); });
  onTap("confirm_Button", [this] { confirmName(); });
}

void SettingLayer::openRenaming() {
  get<TextField>(kField).setText(Data::getInstance().getPlayerName());
  get(kForm).setVisible(false);
  for (const char* name : {kShield, kLeft, kRight}) get(name).setVisible(true);
  for (const Slide& slide : m_renameSlides) slide.in();
  // The form waits until both halves have arrived.
  after(kSlideTime, [this] { get(kForm).setVisible(true); });
}

void SettingLayer::slideRenamingOut() {
  get(kForm).setVisible(false);
  for (const Slide& slide : m_renameSlides) slide.out();
  // Hiding at once would cut the slide short.
  after(kSlideTime, [this] { hideRenaming(); });
}

void SettingLayer::hideRenaming() {
  for (const char* name : {kShield, kLeft, kRight}) get(name).setVisible(false);
}

void SettingLayer::confirmName() {
  const std::string name = typedName(get<TextField>(kField));
  // An empty or unchanged name leaves the panel open for another try.
  if (name.empty() || name == Data::getInstance().getPlayerName())
    return GameMgr::showAlertBar("请输入正确的昵称");
  hideRenaming();

  const auto card = DataHelper::getGoodsInfoByItemId(item::kRenameCard);
  // The dialog may outlast this window, hence the handle, which is tested before use. Gold is
  // checked only at this point, and only without a card.
  const auto onConfirm = [self = Handle(this), name, card] {
    if (self && (card || DataHelper::checkIfGoldEnough(kRenameGold)))
      self->sendName(name, card ? card->Id : PackId{});
  };
  NoticLayerWidget::createChangeableWithType(
      card ? NoticTextTemplate::RenameWith : NoticTextTemplate::RenameForGold,
      {{card ? "改名卡" : price(), TextColor::yellow}}, {.onConfirm = onConfirm});
}

void SettingLayer::sendName(const std::string& name, PackId card) {
  socketInit::create(
      SetName{NamingKind::Rename, name}, *this,
      {.model = [name, card](const SetName::Reply& reply) { takeNewName(name, reply.Gold, card); },
       .view = [this, name](const SetName::Reply&) { setText("name_Text", name); }});
}

}  // namespace dusk
