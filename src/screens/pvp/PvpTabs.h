#pragma once

#include <functional>
#include <memory>
#include <string>

#include "screens/pvp/PvpLayerDataParser.h"

namespace dusk {

class Node;
class Widget;

// Whom a challenge is against: the rival of the match tab or a row of the ranks.
struct ArenaOpponent {
  int Uid = 0;
  std::string Name;
  int RankId = 0;
  int RankScore = 0;
  int Capa = 0;
};

// What the arena screen lends the panel of a tab. All of it lives as long as the screen.
struct PvpTabHost {
  Widget& panel;             // "RankBg_Image", "RecordBg_Image" or "RuleBg_Image"
  PvpLayerDataParser& data;  // the player's record, the rival; the rank and record rows
  Node& screen;              // the owner of the tab's requests and timers
  // Checks the challenges left, asks the server and hands over to the battle.
  std::function<void(const ArenaOpponent&)> challenge;
};

// The contents of one tab of the arena. The screen makes one of each as it is built and calls `firstShow`
// on the tab's first showing; later showings find the panel as it was left.
class PvpTab {
 public:
  virtual ~PvpTab() = default;
  virtual void firstShow() = 0;
  // The screen begins to close, or leaves for a battle: stop what runs on the panel.
  virtual void onClosing() {}
};

std::unique_ptr<PvpTab> makeRankTab(PvpTabHost host);
std::unique_ptr<PvpTab> makeRecordTab(PvpTabHost host);
std::unique_ptr<PvpTab> makeRuleTab(PvpTabHost host);

}  // namespace dusk
