#include "engine/widget/Widget.h"
#include "player/PlayMgr.h"
#include "screens/backpack/hero/HeroPanel.h"
#include "screens/backpack/model/WearRules.h"
#include "ui/figures/HeroFigure.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
namespace {

// From the middle of the host's lower edge.
constexpr Vec2 kFeet{-20, 10};

Owned<SkeletonNode> figureOf(const HeroRecord& hero) {
  if (hero.Id == kLeadHero) return UiHelperMgr::createHeroSpine({}, 1).skeleton;
  Owned<SkeletonNode> partner = SpineHelper::getHeroSpineByFashionId(hero.Id, 1);
  if (const GoodsRecord* gun = WearRules::firstGun(hero); gun && partner)
    UiHelperMgr::holdWeapon(*partner, gun);
  return partner;
}

}  // namespace

void HeroPanel::updateSpine() {
  if (m_curSpine) m_curSpine->removeFromParent();
  Owned<SkeletonNode> figure = figureOf(hero());
  if (!figure) return;
  Widget& host = m_root.get("hero_Image");
  m_curSpine = &host.addChild(std::move(figure));
  m_curSpine->setPosition(Vec2{host.contentSize().width / 2, 0} + kFeet);
}

void HeroPanel::updateSpine(EQUIP_TYPE slot) {
  if (heroId() != kLeadHero) return;
  if (slot == EQUIP_TYPE::CLOTH) return updateSpine();
  if (!m_curSpine || holdsGoods(hero().fashionCloth[EQUIP_TYPE::CLOTH])) return;
  const GoodsRecord* piece = PlayMgr::getInstance().getEquipIdData(hero().fashionCloth[slot]);
  UiHelperMgr::wearClothing(*m_curSpine, slot, piece ? std::optional(piece->PathId) : std::nullopt);
}

}  // namespace dusk
