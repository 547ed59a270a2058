/*
 * Shows another player's profile in a popup filled from a single reply. The constructor keeps a
 * copy of the reply and works out the slots from it once; onEnter then fills the labels, the cells
 * and the figure from those two members. It sends no request, so the popup does not follow later
 * changes to that player.
 */
#include "screens/friend/FriendInfoLayer.h"

#include <fmt/core.h>

#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "ui/cells/GoodsCells.h"
#include "ui/effects/Shines.h"
#include "ui/text/PowerDigits.h"

namespace dusk {
namespace {

using State = ProfileSlots::State;

constexpr float kFigureScale = 0.9f;
// From the middle of the figure's host's lower edge.
constexpr Vec2 kFeet{-20, 10};

}  // namespace

void FriendInfoLayer::create(const PlayerProfile& reply) {
  // Without a top node nothing is made, and the call ends quietly.
  if (Node* top = Data::getInstance().maxOrderLayer.get()) top->addChild(make<FriendInfoLayer>(reply));
}

FriendInfoLayer::FriendInfoLayer(const PlayerProfile& reply)
    : FeatureScreen(PopupWindow{.name = "FriendInfoLayer",
                                .layout = "FriendInfoLayer.csb",
                                .closeButton = "close_Button",
                                .dimCloses = true}),
      m_reply(reply),
      m_slots(ProfileSlots::from(reply)) {}

void FriendInfoLayer::onEnter() {
  const ProfileUser& user = m_reply.User;
  showPower(get<AtlasText>("milPower_AtlasLabel"), user.Capa);
  get<Text>("LV_Text").setNumber(user.Level);
  setText("name_Text", user.Name);
  // A title of 0 hides both images, and then no icon path is looked up for it.
  const bool titled = user.Title > 0;
  get("Image_21").setVisible(titled);
  get("title_Image").setVisible(titled);
  if (titled) get<ImageView>("title_Image").setImage(DataJsonHelper::getTitleIconPathByItemId(user.Title));
  Shines::addSweep(get("playerBg_Image"), {.light = "Pic_roleLightBlue_common.png",
                                           .shape = "Pic_roleBgChilpping_common.png",
                                           .pause = 0.1,
                                           .opacity = 180,
                                           .leftwards = true});
  // Widget names count slots from 1 and the arrays from 0, hence the `slot - 1` in both methods.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    showClothing(slot);
    showWeapon(slot);
  }
  showFigure();
}

void FriendInfoLayer::showClothing(int slot) const {
  auto& cell = get<ImageView>(fmt::format("equipCell{}_Image", slot));
  const ProfileSlots::Slot& goods = m_slots.clothing[slot - 1];
  // Every state but Filled looks the same here: a white frame with its label. Weapons tell locked
  // and empty apart.
  if (goods.state != State::Filled) {
    BackpageHelper::clearCell(cell, "Pic_whiteFrame_packbackLayer.png");
    cell.get("euipName_Text").setVisible(true);
    return;
  }
  BackpageHelper::setOtherGearCell(cell, goods.item, goods.level, false);
}

void FriendInfoLayer::showWeapon(int slot) const {
  auto& cell = get<ImageView>(fmt::format("weaponCell{}_Image", slot));
  const ProfileSlots::Slot& goods = m_slots.weapons[slot - 1];
  if (goods.state == State::Filled)
    return BackpageHelper::setOtherGearCell(cell, goods.item, goods.level, goods.hasParts);
  BackpageHelper::clearCell(cell, "Pic_whiteWeaponFrame_common_.png");
  // Both labels are set each time, so a locked slot shows the lock without the name and an empty
  // one the name without the lock.
  cell.get("lock_Image").setVisible(goods.state == State::Locked);
  cell.get("name_Text").setVisible(goods.state == State::Empty);
}

void FriendInfoLayer::showFigure() const {
  UiHelperMgr::HeroFigure figure = UiHelperMgr::createHeroSpine(m_slots.figureGoods(), kFigureScale);
  // Without a skeleton the popup stays open with its labels and cells, just without a figure.
  if (!figure.skeleton) return;
  Widget& host = get("hero_Image");
  // Ownership moves to the host here, so from now on the figure is reached through the returned
  // reference and not through `figure`.
  SkeletonNode& skeleton = host.addChild(std::move(figure.skeleton));
  // Facing the player's own hero, who stands on the left of the hub.
  skeleton.setScaleX(-skeleton.scaleX());
  // In a host 300 wide the feet stand at (130, 10): half the width less 20, and 10 above the lower
  // edge.
  skeleton.setPosition(Vec2{host.contentSize().width / 2, 0} + kFeet);
}

}  // namespace dusk
