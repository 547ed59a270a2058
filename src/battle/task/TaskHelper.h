#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Owned.h"
#include "rules/Ids.h"
#include "rules/Stages.h"

namespace dusk {
class ImageView;
class RichText;
}  // namespace dusk

// How tasks are shown in the HUD, on the task board and in the training camp.
namespace dusk::TaskHelper {

struct TipStyle {
  Size box{280, 30};
  float fontSize = 22;
  bool inBattle = false;  // the coins to catch are then shown with those caught
};

struct TargetTip {
  Owned<RichText> node;
  std::string text;
};

// A task's goal in a line, with its numbers in green. An unknown condition gives an empty one.
TargetTip createTargetTipByType(TaskCondition condition, int goal, int progress = 0,
                                const TipStyle& style = {});

// Shows a reward in a cell that has a "Num_Text".
void reloadRewardPropCell(ImageView& cell, ItemId item, int count);

}  // namespace dusk::TaskHelper
