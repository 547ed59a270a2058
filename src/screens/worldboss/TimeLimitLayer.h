#pragma once

#include "rules/protocol/commands/Events.h"
#include "ui/controls/PagedGrid.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The time-limited events, six to a page, each with its schedule or as running, counting down to its start.
// The world boss's event leads to its screen.
class TimeLimitLayer : public FeatureScreen {
 public:
  explicit TimeLimitLayer(const GetEvents::Reply& reply);

 private:
  void onEnter() override;
  void drawCell(ImageView& cell, int position) const;
  void showRunning(ImageView& cell, int position) const;
  void tick();

  std::vector<TimeLimitRow> m_timeLimitDataArray;
  PagedGrid m_pages;
};

}  // namespace dusk
