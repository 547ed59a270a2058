#include "engine/widget/Widget.h"
#include "player/PlayMgr.h"
#include "screens/backpack/hero/HeroPanel.h"
#include "ui/figures/HeroFigure.h"

namespace dusk {
namespace {

// From the middle of the host's lower edge.
constexpr Vec2 kFeet{-20, 10};

Owned<SkeletonNode> figureOf(const HeroRecord& hero) {
  if (hero.Id == kLeadHero) return UiHelperMgr::createHeroSpine({}, 1).skeleton;
  return UiHelperMgr::createPartnerSpine(hero, 1);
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

// A partner's figure shows only its gun, and is small enough to build again whatever changed.
void HeroPanel::updateSpine(EQUIP_TYPE slot) {
  if (heroId() != kLeadHero) return updateSpine();
  if (slot == EQUIP_TYPE::CLOTH) return updateSpine();
  if (!m_curSpine || holdsGoods(hero().fashionCloth[EQUIP_TYPE::CLOTH])) return;
  const GoodsRecord* piece = PlayMgr::getInstance().getEquipIdData(hero().fashionCloth[slot]);
  UiHelperMgr::wearClothing(*m_curSpine, slot, piece ? std::optional(piece->PathId) : std::nullopt);
}

}  // namespace dusk
