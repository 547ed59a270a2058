#pragma once

#include "rules/protocol/commands/Army.h"
#include "screens/army/ArmyRanking.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The screen of a player without an army: the ranking of armies, where he applies to one or founds his own.
class ArmyListLayer : public FeatureScreen {
 public:
  explicit ArmyListLayer(const ArmyListing& listing);

 private:
  void onOpened() override;
  void apply(int index);
  void create();
  void found(const std::string& name, bool withStone);

  ArmyRanking m_ranking;
  int m_state = army::kMayNotApply;
};

}  // namespace dusk
