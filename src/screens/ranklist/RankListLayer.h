#pragma once

#include <optional>

#include "screens/ranklist/RankListLayerDataParser.h"
#include "ui/controls/ListPager.h"
#include "ui/controls/RankPager.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The leaderboards: eleven boards of players, six rows a page, with the player's own place on each. A board
// is fetched the first time it is shown, and its later pages as the player turns to them.
class RankListLayer : public FeatureScreen {
 public:
  // The reply that opened the screen holds the first rows of the level board.
  explicit RankListLayer(const GetLeaderboard::Reply& reply);

 private:
  void onOpened() override;
  void onClosing() override;

  void changeKind(RANKLIST_TYPE kind);
  void showKind();
  void drawPage(int page);
  void fillCell(Widget& cell, int index, const RankRow& row);
  void drawOwnLine() const;
  void drawKindButtons() const;
  void fetch(int start, int end, std::function<void(bool gotRows)> done);
  void stopReveals() const;

  Widget& panelOf(RANKLIST_TYPE kind) const;
  Widget& rightPanel() const;

  RankListLayerDataParser m_data;
  RANKLIST_TYPE m_curType = RANKLIST_TYPE::RANK_LV;
  RANKLIST_TYPE m_lastType = RANKLIST_TYPE::RANK_LV;
  std::optional<ListPager> m_kindPager;
  std::optional<RankPager> m_pager;
};

}  // namespace dusk
