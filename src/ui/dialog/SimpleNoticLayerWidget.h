#pragma once

#include "ui/dialog/NoticEntries.h"

namespace dusk {

// The dialogs that appear at once, whatever else is on screen. They are children of the scene's root, so they
// lie below everything on its top node. See NoticEntries for the ways to open one.
class SimpleNoticLayerWidget final : public NoticEntries<SimpleNoticLayerWidget> {
 public:
  explicit SimpleNoticLayerWidget(NoticLayoutType type);

 private:
  friend NoticEntries;

  static void present(Owned<SimpleNoticLayerWidget> dialog);
  bool skipsPopOut() const override;
};

}  // namespace dusk
