/*
 * Loads the corner's layout according to the movement setting and wires its widgets to the hero. A
 * held direction button repeats its move command from a timer that runs on the button itself, and
 * letting go stops that timer and sends the stop command. Using an item runs the item setup again,
 * so counts, picture and limits are worked out afresh from the stock and the battle's tally of
 * uses instead of being stored here.
 */
#include "battle/hud/controls/UIBattleLeftBottom.h"

#include <fmt/format.h>

#include "battle/hero/Hero.h"
#include "battle/hud/controls/ControlledUnit.h"
#include "battle/world/GameTools.h"
#include "core/config/Constant.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "engine/widget/Widgets.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

constexpr Seconds kRepeatInterval = 0.01;
constexpr Color kSpent{100, 100, 100};

// `forPlane` matters only where direction buttons are in use; with the joystick setting both kinds
// of unit share one layout.
const char* layoutFile(bool forPlane) {
  if (FileHelper::Config().DirControl == ControlStyle::Joystick) return "BattleLayerLeftBottomLayer.csb";
  return forPlane ? "BattleLayerLeftBottomLayerType4.csb" : "BattleLayerLeftBottomLayerType2.csb";
}

int used(ItemId item) { return GameTools::getInstance().usePropNum(item); }

// The pack learns of a use only with the battle's report.
int countLeft(ItemId item) { return DataHelper::countOwned(item) - used(item); }

}  // namespace

UIBattleLeftBottom::UIBattleLeftBottom(bool forPlane) : Layout(layoutFile(forPlane)) {
  bindDirection("left_Button", MoveDirection::Left);
  bindDirection("right_Button", MoveDirection::Right);
  bindDirection("up_Button", MoveDirection::Up);
  bindDirection("down_Button", MoveDirection::Down);
  onClickBtn(get("Button_ChangeGunBg"), [this](Hero& hero) {
    hero.switchWeapon();
    refreshGunIcon();
  });
  get<ImageView>("Image_GunIcon").setFit(true);
  refreshGunIcon();
  initItemBtns();
}

void UIBattleLeftBottom::refreshGunIcon() {
  // Without a hero, or with a hero who has no guns, `next` keeps its empty value and the icon is
  // hidden.
  const Hero* unit = GameTools::getInstance().getHero();
  const std::vector<GunBase>* guns = unit ? &unit->equipManager.weapons() : nullptr;
  // A press gives the next gun, wrapping: with one gun that is the gun in hand, which the press reloads.
  ItemId next{};
  // The current id counts from 1, so used as an index it already points at the following gun: of
  // three guns, id 1 gives index 1, the second, and id 3 gives 3 % 3 = 0, the first. The test for
  // an empty list must come first, as a remainder by zero is undefined.
  if (guns && !guns->empty()) next = (*guns)[unit->equipManager.curWeaponId() % guns->size()].item;
  auto& icon = get<ImageView>("Image_GunIcon");
  icon.setVisible(next != ItemId{});
  if (next != ItemId{}) icon.setImage(DataJsonHelper::getGoodsIconPathByItemId(next));
}

void UIBattleLeftBottom::bindDirection(std::string_view name, MoveDirection direction) {
  Widget* button = find(name);
  // A layout may lack this button; it is then skipped and not listed for release.
  if (!button) return;
  m_directionButtons.push_back(button);
  button->setTouchHandler([direction, commands = heroCommands()](Widget& sender, TouchEvent event) {
    if (event == TouchEvent::Began) {
      StartNodeTimer(sender, std::bind_front(commands.move, direction), kRepeatInterval);
    } else if (event != TouchEvent::Moved) {
      // The timer goes first, so that no repeated move can follow the stop command.
      StopNodeTimer(sender);
      commands.stop();
    }
  });
}

void UIBattleLeftBottom::releaseDirections() {
  for (Widget* button : m_directionButtons) {
    // A running action is taken as the sign that the button is held, since the repeat timer lives
    // there. Buttons at rest are passed over, so that they send no stop to a hero moved by other
    // means.
    if (button->runningActionCount() == 0) continue;
    StopNodeTimer(button);
    heroCommands().stop();
  }
}

void UIBattleLeftBottom::initItemBtns() {
  Widget& medicine = get("Image_BloodAddBg");
  Widget& box = get("Image_BulletAddBg");
  if (GameTools::getInstance().gameType() == GameType::Arena) {
    medicine.setVisible(false);
    box.setVisible(false);
    return;
  }

  const VipRow* vip = DataJsonHelper::getVipInfoListById(Data::getInstance().getUserData().Vip);
  const int medicineLimit = Constant::CanUsePropNum::bottle + (vip ? vip->Bottle : 0);
  offerItem(medicine, item::kLifePotion, medicineLimit - used(item::kLifePotion));

  const int boxLimit = Constant::CanUsePropNum::ammunition + (vip ? vip->Caisson : 0);
  // The big box is offered once no ordinary one is left, and also when neither is owned.
  const ItemId offered = countLeft(item::kAmmoBox) > 0 ? item::kAmmoBox : item::kBigAmmoBox;
  // This asks for the stock without the battle's uses, so the picture stays on the big box after
  // the last one is spent. With none in stock at all the picture is left as it was.
  if (DataHelper::countOwned(offered) > 0)
    box.get<ImageView>("Image_7").setImage(DataJsonHelper::getGoodsIconPathByItemId(offered));
  // Both sizes draw on one limit: with a limit of 5, two ordinary boxes and one big one used leave
  // 2.
  offerItem(box, offered, boxLimit - used(item::kAmmoBox) - used(item::kBigAmmoBox));
}

void UIBattleLeftBottom::offerItem(Widget& button, ItemId item, int usesLeft) {
  // Stock first, then permitted uses: 4 owned, 1 used and a limit of 3 read "3/2".
  button.get<Text>("Text_AddNum").setText(fmt::format("{}/{}", countLeft(item), usesLeft));
  onClickBtn(button, [this, item](Hero&) {
    // Opening the backpack in mid-battle may have changed the stock since the button was drawn.
    if (countLeft(item) > 0)
      GameTools::getInstance().userProp(item, DataJsonHelper::getGoodsInfoByItemId(item)->Effect);
    // Runs even if nothing was used, so a button drawn from outdated stock corrects itself on the
    // press.
    initItemBtns();
  });
  const bool usable = countLeft(item) > 0 && usesLeft > 0;
  button.setTouchEnabled(usable);
  button.setColor(usable ? kWhite : kSpent);
}

}  // namespace dusk
