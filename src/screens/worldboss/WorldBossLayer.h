#pragma once

#include "rules/protocol/commands/Events.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
class PageIndexWidget;

// The world bosses, one page each for a band of levels: the boss with its drops, the first three signed up,
// the countdown to sign-up, and the sign-up and challenge buttons. It opens on the page of the player's band
// and opens again after the fight.
class WorldBossLayer : public FeatureScreen {
 public:
  explicit WorldBossLayer(const GetWorldBosses::Reply& reply);

 private:
  void onEnter() override;
  void onClosing() override;
  void onCleanup() override;

  void fillPage(ImageView& page, const WorldBossRow& row);
  void showNames(ImageView& page, const WorldBossRow& row);
  void tick();
  void signUp(int index);
  void challenge(int bossId);
  ImageView& page(int index) const;

  std::vector<WorldBossRow> m_worldBossDataArray;
  int m_remainTime = 0;
  int m_scollToPage = 1;
  Handle<PageIndexWidget> m_pageIndex;
};

}  // namespace dusk
