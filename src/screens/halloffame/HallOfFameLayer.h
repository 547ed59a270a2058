#pragma once

#include <optional>

#include "screens/halloffame/HallOfFameLayerDataParser.h"
#include "ui/controls/RankPager.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Widget;

// The flower hall of fame: players by the flowers they received, six rows a page, with the player's own
// place, own flowers and free flowers left. Any row can be given flowers.
class HallOfFameLayer : public FeatureScreen {
 public:
  explicit HallOfFameLayer(const GetFlowerRanks::Reply& reply);

 private:
  void onOpened() override;
  void onClosing() override;

  void drawPage(int page);
  void fillCell(Widget& cell, int index, int position);
  void drawOwnLine() const;
  void fetch(int start, int end, std::function<void(bool gotRows)> done);
  void give(int position);

  Widget& rightPanel() const;
  Widget& cellOf(int index) const;

  HallOfFameLayerDataParser m_data;
  std::optional<RankPager> m_pager;
};

}  // namespace dusk
