/*
 * Keeps a row's lock state in the tag of its padlock picture and redraws from that tag. A tap
 * flips the tag at once, but the locked look waits for the effect to finish, while freeing redraws
 * immediately.
 */
#include "ui/details/LockRow.h"

#include "engine/widget/ImageView.h"
#include "ui/effects/LockEffect.h"

namespace dusk {
namespace {

constexpr int kFree = 1;
constexpr int kLocked = -1;

// Reads the tag afresh on each call, so a late call from an effect shows the current state.
void showState(Widget& row) {
  auto& lock = row.get<ImageView>("lock_Image");
  const bool isLocked = lock.tag() == kLocked;
  lock.setImage(isLocked ? "Pic_lightLock_packbackLayer.png" : "Pic_darkLock_packbackLayer.png");
  row.get<ImageView>("DescBg_Image")
      .setImage(isLocked ? "Pic_BgDard_packbackLayer.png" : "Pic_BgLight_packbackLayer.png");
}

void playLockEffect(Widget& row, std::function<void()> onDone = {}) {
  if (auto effect = DataHelper::createLockEffect(std::move(onDone))) {
    row.addChild(std::move(effect)).setPosition(row.contentSize().center());
  }
}

}  // namespace

void makeLockRow(Widget& row, std::function<void()> onToggle, bool playEffect) {
  Widget& lock = row.get("lock_Image");
  lock.setTag(kFree);
  if (playEffect) playLockEffect(row);
  // Without a callback no tap handler is set, though the effect may already be playing.
  if (!onToggle) return;

  row.onTap([&row, &lock, onToggle = std::move(onToggle)] {
    // The states are 1 and -1, so negating switches between them.
    lock.setTag(-lock.tag());
    if (lock.tag() == kLocked) {
      // The row may have been freed again by the time the padlock has shut.
      playLockEffect(row, [&row] { showState(row); });
    } else {
      showState(row);
    }
    onToggle();
  });
}

}  // namespace dusk
