#pragma once

#include "core/global/CurrentInstance.h"
#include "rules/protocol/commands/Titles.h"
#include "rules/tables/StandingRows.h"
#include "ui/controls/PagedGrid.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The titles screen: every title with its condition and bonuses. The player wears one of those gained, and
// combat power is worked out anew on leaving.
class TitleLayer : public FeatureScreen, public CurrentInstance<TitleLayer> {
 public:
  explicit TitleLayer(const GetTitles::Reply& reply);

 private:
  struct Entry : TitleRow, TitleState {};

  void onEnter() override;
  void onExit() override;
  void onCleanup() override;

  void createData(const GetTitles::Reply& reply);
  void drawCell(ImageView& cell, int place) const;
  void growCells() const;
  void ChangeTitle(int place);
  void updateRightData() const;
  void updateRightButton() const;
  void toggleWorn();
  const Entry& selected() const { return TitleTable.at(NowTitle - 1); }

  std::vector<Entry> TitleTable;  // gained titles first
  int NowTitle = 1;               // the selected place
  int m_wornAtFirst;
  PagedGrid m_pages;
};

}  // namespace dusk
