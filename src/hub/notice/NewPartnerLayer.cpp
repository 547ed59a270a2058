/*
 * Announces a new hero in a pop-up with a name, an animated effect and a figure. create updates
 * the hero's record and queues the dialog; announce maps a partner unlock to its hero and goes
 * through create; announcePending does so for the unlocks still waiting.
 */
#include "hub/notice/NewPartnerLayer.h"

#include <fmt/format.h>

#include "core/effects/ActionUtil.h"
#include "core/figures/Skeletons.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Text.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/figures/HeroFigure.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
namespace {

// At 0.1 seconds a frame, one pass of the effect takes 1.2 seconds.
constexpr int kEffectFrames = 12;
constexpr Seconds kEffectFrameTime = 0.1;
constexpr float kEffectScale = 1.2f;
constexpr float kFigureScale = 1.3f;

void addEffect(Node& place) {
  place
      .addChild(ActionUtil::SequenceFrame("interface/actionFile/newPartnerEffectSheet.plist",
                                          "newPartnerEffect%d_actionFile.png", kEffectFrames,
                                          kEffectFrameTime))
      .setScale(kEffectScale);
}

void addFigure(Node& place, int heroId) {
  SkeletonNode& figure =
      place.addChild(make<SkeletonNode>(UiHelperMgr::createHeroSkeletonData(heroId, kFigureScale)));
  figure.setSkin(SpineHelper::kHeroSkin);
  UiHelperMgr::holdWeapon(figure, nullptr);
}

}  // namespace

void NewPartnerLayer::create(int heroId) {
  // Comes before the pop-up is made, because its constructor looks the hero's record up for the
  // name.
  PlayMgr::getInstance().updateHeroData({.HeroId = heroId, .State = HeroState::Fighting});
  NoticLayerWidgetMgr::getInstance().addNoticLayerWidget(make<NewPartnerLayer>(heroId));
}

bool NewPartnerLayer::announce(OPEN_LEVEL_TAG unlock) {
  if (unlock != OPEN_LEVEL_TAG::FRIEND && unlock != OPEN_LEVEL_TAG::FRIEND2) return false;
  // FRIEND brings hero 2 and FRIEND2 hero 3; other unlocks have already returned false.
  create(unlock == OPEN_LEVEL_TAG::FRIEND ? 2 : 3);
  // Marked when queued, not when closed, so closing the pop-up has nothing left to record.
  OpenLevelNoticData::getInstance().markAnnounced(unlock);
  return true;
}

void NewPartnerLayer::announcePending() {
  for (const auto& feature : OpenLevelNoticData::getInstance().OpenSystem) {
    // The result is ignored on purpose: unlocks without a partner are passed over with their state
    // unchanged.
    if (feature.State == OPEN_STATE::WILL_NOTIC) announce(feature.Id);
  }
}

NewPartnerLayer::NewPartnerLayer(int heroId) {
  setName("NewPartnerLayer");
  becomeCurrent(*this);
  ShieldLayer& dim = add<ShieldLayer>(ShieldLayer::kScreenDim);
  dim.setName("close_Button");
  dim.onTap([this] { removeFromParent(); });

  Layout& layout = add<Layout>("newPartnerLayer.csb");
  layout.get("confirm_Button").onTap([this] { removeFromParent(); });
  // For a hero without a record the layout's own text stays, and the figure is still added from
  // the id.
  if (const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(heroId)) {
    layout.get<Text>("name_Text").setText(hero->Name);
  }
  addEffect(layout.get("effect_Node"));
  addFigure(layout.get("hero_Node"), heroId);
}

}  // namespace dusk
