/*
 * Maps each tutorial target to the widgets recorded for it, newest first, and answers with the
 * rectangle of the first one that is alive and shown.
 */
#include "guide/GuideTargets.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Context.h"
#include "engine/scene/Node.h"

namespace dusk::WidgetPosAndSizeList {
namespace {

struct Recorded {
  std::map<GuideTarget, std::vector<Handle<Node>>> latestFirst;
};

std::vector<Handle<Node>>& widgetsOf(GuideTarget target) {
  return gameContext().get<Recorded>().latestFirst[target];
}

}  // namespace

void record(GuideTarget target, Node& widget) {
  auto& widgets = widgetsOf(target);
  // Dead handles go here, so rebuilt screens do not pile up. The widget itself goes too, so
  // recording it again moves it to the front.
  std::erase_if(widgets, [&](const Handle<Node>& older) { return !older || older == &widget; });
  widgets.insert(widgets.begin(), &widget);
}

std::optional<Rect> rectOf(GuideTarget target) {
  for (const Handle<Node>& widget : widgetsOf(target)) {
    if (widget && widget->isShown()) return widget->worldRect();
  }
  return std::nullopt;
}

}  // namespace dusk::WidgetPosAndSizeList
