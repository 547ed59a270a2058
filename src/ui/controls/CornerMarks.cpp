/*
 * Runs an endless there-and-back move on each corner mark and switches visibility separately, so
 * hidden marks keep moving and showing them needs no restart.
 */
#include "ui/controls/CornerMarks.h"

#include "engine/action/Actions.h"
#include "engine/widget/Widget.h"

namespace dusk::CornerMarks {
namespace {

constexpr float kBounce = 5;
constexpr Seconds kBounceTime = 0.2;

struct Corner {
  const char* name;
  Vec2 outward;
};
constexpr Corner kCorners[] = {{"leftUp_Image", {-1, 1}},
                               {"leftDown_Image", {-1, -1}},
                               {"rightUp_Image", {1, 1}},
                               {"rightDown_Image", {1, -1}}};

}  // namespace

void startBounce(Widget& cell, bool shown) {
  for (const Corner& corner : kCorners) {
    Widget* mark = cell.find(corner.name);
    if (!mark) continue;
    // "leftUp_Image" moves by (-5, 5) in 0.2 seconds and then by (5, -5), so each full round ends
    // where it began.
    const Vec2 step = corner.outward * kBounce;
    // Without this, a second call would add another bounce on top of the running one.
    mark->stopAllActions();
    mark->runAction(
        act::forever(act::sequence(act::moveBy(kBounceTime, step), act::moveBy(kBounceTime, -step))));
    mark->setVisible(shown);
  }
}

void show(Widget& cell, bool shown) {
  for (const Corner& corner : kCorners) {
    if (Widget* mark = cell.find(corner.name)) mark->setVisible(shown);
  }
}

}  // namespace dusk::CornerMarks
