#include "screens/backpack/Wardrobe.h"

#include "core/state/Data.h"
#include "guide/GuideConfig.h"
#include "player/PlayMgr.h"
#include "screens/backpack/bag/BagPages.h"
#include "screens/backpack/hero/HeroPanel.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "screens/backpack/model/WearRules.h"
#include "ui/screen/CostCheck.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {
namespace {

BackpageDataParser& model() { return BackpageDataParser::getInstance(); }

int powerOf(int heroId) { return PlayMgr::getInstance().getHeroIdData(heroId)->MilPower; }

Wardrobe::Popup refuse(std::string_view reason) {
  GameMgr::showAlertBar(reason);
  return Wardrobe::Popup::Stays;
}

}  // namespace

bool isBattleBackpack() { return Data::getInstance().Status == GameStatus::BattleBackpack; }

Wardrobe::Wardrobe(FeatureScreen& screen, HeroPanel& hero, BagPages& bags)
    : m_screen(screen),
      m_hero(hero),
      m_bags(bags),
      m_shield(screen, screen.get("upgrademilPowerBg_Image"), screen.layout().root()) {}

Wardrobe::Popup Wardrobe::putOn(const GoodsRecord& goods) {
  if (isBattleBackpack()) return refuse("战斗中不能装上！");
  if (goods.isExpired()) return refuse("已过期，不能装上！");
  if (goods.Level > m_hero.hero().Level) {
    showError(goods.isWeapon() ? ErrorCode::WeaponAboveHero : ErrorCode::EquipAboveHero);
  } else if (goods.isWeapon()) {
    putOnWeapon(goods.Id);
  } else {
    putOnCloth(goods.Id, goods.equipType());
  }
  return Popup::Closes;
}

void Wardrobe::putOnWeapon(PackId weapon) {
  const int heroId = m_hero.heroId();
  const int slot = WearRules::chooseWeaponSlot(m_hero.hero(), weapon);
  const auto apply = [=](const EmptyReply&) {
    constexpr Guide guide = Guide::OPEN_BAG_AND_USE_WEAPON;
    if (!GuideStep::isDone(guide)) GuideStep::reportGuideDone(guide);
    model().equipWeapon(heroId, slot, weapon);
  };
  const auto show = [this, heroId, oldPower = powerOf(heroId)](const EmptyReply&) {
    m_hero.updateSpine();
    showBag(GoodsType::WEAPON);
    m_shield.showRise(oldPower, powerOf(heroId));
  };
  m_shield.send(WearGoods{WearAction::PutOn, heroId, {weapon}, kWeaponPositionBase + slot}, {apply, show});
}

void Wardrobe::putOnCloth(PackId piece, EQUIP_TYPE slot) {
  const int heroId = m_hero.heroId();
  const auto apply = [=](const EmptyReply&) { model().equipFashionCloth(heroId, piece); };
  const auto show = [this, heroId, slot, oldPower = powerOf(heroId)](const EmptyReply&) {
    m_hero.updateSpine(slot);
    showBag(GoodsType::EQUIP);
    m_shield.showRise(oldPower, powerOf(heroId));
  };
  m_shield.send(WearGoods{WearAction::PutOn, heroId, {piece}}, {apply, show});
}

Wardrobe::Popup Wardrobe::takeOff(const GoodsRecord& goods) {
  if (isBattleBackpack()) return refuse("战斗中不能卸下！");
  if (model().grid(goods.Type).isFull()) {
    showError(goods.isWeapon() ? ErrorCode::WeaponBagFull : ErrorCode::EquipBagFull);
    return Popup::Closes;
  }
  if (m_bags.isFilling(goods.Type)) return Popup::Stays;

  const auto apply = [id = goods.Id](const EmptyReply&) { model().unEquipWeaponOrCloth(id); };
  const auto show = [this, kind = goods.Type, slot = goods.equipType()](const EmptyReply&) {
    kind == GoodsType::WEAPON ? m_hero.updateSpine() : m_hero.updateSpine(slot);
    showBag(kind);
  };
  socketInit::create(WearGoods{WearAction::TakeOff, goods.HeroId, {goods.Id}, goods.Position}, m_screen,
                     {apply, show});
  return Popup::Closes;
}

void Wardrobe::wearBestClothes() {
  if (isBattleBackpack()) return GameMgr::showAlertBar("战斗中不能一键穿戴！");
  if (m_bags.isFilling(GoodsType::EQUIP)) return;

  const int heroId = m_hero.heroId();
  const int oldPower = powerOf(heroId);
  const std::vector<BackpageDataParser::Change> changes = model().onekeyEquipFashionCloty(heroId);
  WearGoods wear{WearAction::PutOn, heroId};
  for (const BackpageDataParser::Change& change : changes) wear.Ids.push_back(change.putOn);

  const Handle screen(&m_screen);
  const auto accepted = [this, screen, oldPower, newPower = powerOf(heroId)](const EmptyReply&) {
    if (!screen) return;
    m_shield.showRise(oldPower, newPower);
    m_hero.updateSpine();
    showBag(GoodsType::EQUIP);
    GuideConfig::release({{Guide::OPEN_BAG_AND_USE_EQUIP, 4},
                          {Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER, 5},
                          {Guide::OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2, 5}});
  };
  const auto refused = [this, screen, heroId, changes](const ReplyEnvelope&) {
    model().undoChanges(heroId, changes);
    if (!screen) return;
    m_shield.remove();
    showBag(GoodsType::EQUIP);
  };
  m_shield.raise();
  socketInit::create(wear, accepted, refused);
}

// Any change of what is worn may reorder both bags.
void Wardrobe::showBag(GoodsType kind) {
  m_bags.markChanged(GoodsType::WEAPON);
  m_bags.markChanged(GoodsType::EQUIP);
  m_bags.showChanged(kind);
}

}  // namespace dusk
