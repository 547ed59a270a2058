#pragma once

#include "ui/dialog/NoticEntries.h"

namespace dusk {

// The queued dialogs: the player sees one at a time, on the scene's top node. See NoticEntries for the ways
// to open one, such as `NoticLayerWidget::createReward(rewards)`.
class NoticLayerWidget final : public NoticEntries<NoticLayerWidget> {
 public:
  explicit NoticLayerWidget(NoticLayoutType type);

  // The dialog that was made or shown last; null once any queued dialog has left.
  static NoticLayerWidget* getLayer();

 private:
  friend NoticEntries;

  static void present(Owned<NoticLayerWidget> dialog);
  bool skipsPopOut() const override;
  void onCleanup() override;
};

}  // namespace dusk
