#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The effects that the ranking screens share.
namespace dusk::PvpLayerHelper {

// One row of a page of ranks.
struct RankRow {
  Node* cell = nullptr;  // holds "cellBg_Image"
  int index = 1;         // its place on the page, from 1
  int rank = 0;
  Node* medal = nullptr;  // the medal or the rank's number, a child of the cell; it ends at scale 0.7
  std::vector<Node*> fadeNodes;
  std::vector<Node*> buttons;
  std::function<void(Node& button)> onButtonShown;
};

// Hides the row and reveals it in its turn; the first three ranks get a burst and a lasting shine. The steps
// are actions of `runner`, so stopping those cancels what is still to come.
void createRankEffect(Node& runner, const RankRow& row);

// The medal of rank 1, 2 or 3, which the shine is shaped to.
std::string medalImage(int rank);

// One twinkle, after which the star is hidden.
void createStarEffect(Node& star);

struct MatchRecord {
  bool wasChallenged = false;
  std::string rivalName;
  bool lost = false;
  int scoreChange = 0;
  std::int64_t time = 0;
};

// The record as one line, anchored at its centre.
Owned<Node> createRecordCell(const MatchRecord& record);

// These play once, call `onDone` and remove themselves.
Owned<Sprite> createLeftCellBgLight(std::function<void()> onDone = {});
Owned<Sprite> createRightCellBgLight(std::function<void()> onDone = {});
Owned<Sprite> createLeftCellLight(std::function<void()> onDone = {});
Owned<Sprite> createRightCellLight(std::function<void()> onDone = {});
Owned<Sprite> createBoomEffect(std::function<void()> onDone = {});

// These loop.
Owned<Sprite> createUpArrowEffect();
Owned<Sprite> createDownArrowEffect();

}  // namespace dusk::PvpLayerHelper
