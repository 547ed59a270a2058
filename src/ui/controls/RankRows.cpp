/*
 * Switches the rank widgets of a row and of the player's own line, and moves a panel of rows away
 * while it fades.
 */
#include "ui/controls/RankRows.h"

#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "ui/screen/Slide.h"

namespace dusk::RankRows {

Node& placeWidget(Widget& cell, int index, int rank) {
  auto* medal = cell.find<ImageView>("rankNum_Image");
  auto& number = cell.get<AtlasText>("rankNum_AtlasLabel");
  if (medal) medal->setVisible(false);
  number.setVisible(false);
  // When places are tied, cell 2 may hold rank 1; it then shows the number 1 and no medal.
  if (medal && rank == index) return *medal;
  number.setNumber(rank);
  return number;
}

void drawOwnLine(Widget& screen, std::optional<int> rank, const std::string& score) {
  auto& label = screen.get<AtlasText>("myRank_AtlasLabel");
  // An empty rank does not equal 0, so neither "noneRank_Image" nor a number appears: the label is
  // visible but its text is empty.
  const bool unranked = rank == 0;
  screen.get("noneRank_Image").setVisible(unranked);
  label.setVisible(!unranked);
  label.setText(rank ? std::to_string(*rank) : "");
  screen.get<AtlasText>("myScore_AtlasLabel").setText(score);
}

void sink(Widget& rows) {
  rows.stopAllActions();
  // The panel moves to its mirrored height, so from y 300 it goes to -300.
  rows.runAction(
      act::spawn(act::fadeOut(kSlideTime), act::moveTo(kSlideTime, {rows.position().x, -rows.position().y})));
}

}  // namespace dusk::RankRows
