/*
 * Fills the cells of the parts screen from either a bag stack or an item id, and builds its short
 * animations. Cells are reused, so a fill with nothing to show resets the cell to its frame
 * instead of leaving the former picture.
 */
#include "screens/parts/PartLayerHelper.h"

#include <fmt/printf.h>

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderActions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/PlayMgr.h"
#include "ui/cells/GoodsCells.h"

namespace dusk::PartLayerHelper {
namespace {

constexpr const char* kEmptyFrame = "Pic_whiteFrame_common.png";
constexpr const char* kSlotFrame = "Pic_framePart_type2_partLayer.png";
constexpr const char* kCompoundFrame = "Pic_framePart_type1_partLayer.png";
constexpr float kSwell = 1.28f;
constexpr Seconds kSwellTime = 0.2;
constexpr Seconds kLightDelay = 0.1;

// A cell without a "Lv_Text" child is left as it is.
void showLevel(ImageView& cell, int level) {
  if (auto* text = cell.find<Text>("Lv_Text")) {
    text->setVisible(true);
    text->setText(fmt::format("Lv.{}", level));
  }
}

}  // namespace

// An unknown id and a stack whose count is 0 give the same null, so callers need one test.
const GoodsRecord* findStack(PackId id) {
  const GoodsRecord* stack = PlayMgr::getInstance().getEquipIdData(id);
  return stack && stack->Num > 0 ? stack : nullptr;
}

void reloadWeaponCell(ImageView& cell, PackId weapon) { BackpageHelper::setWeaponCellById(cell, weapon); }

void reloadPartCell(ImageView& cell, PackId stack) {
  const GoodsRecord* part = findStack(stack);
  if (!part) return BackpageHelper::clearCell(cell, kEmptyFrame);
  BackpageHelper::setPropCellById(cell, stack);
  showLevel(cell, part->Level);
}

void reloadAssemblePartCell(ImageView& cell, ItemId part) {
  if (part <= ItemId{}) return BackpageHelper::clearCell(cell, kSlotFrame);
  DataHelper::reloadRewardCell(cell, part);
  // The count is hidden because a slot takes a single part.
  if (auto* count = cell.find<Text>("Num_Text")) count->setVisible(false);
}

void reloadsrcPartCell(ImageView& cell, PackId stack, int needed) {
  const GoodsRecord* part = findStack(stack);
  // Clearing comes before the test, so an emptied stack leaves the bare compound frame.
  BackpageHelper::clearCell(cell, kCompoundFrame);
  if (!part) return;
  DataHelper::reloadRewardPropCell(cell, part->ItemId, needed);
  showLevel(cell, part->Level);
}

void reloaddirPartCell(ImageView& cell, ItemId next, int count) {
  BackpageHelper::clearCell(cell, kCompoundFrame);
  Widget* nothing = cell.find("nothing_Image");
  if (next <= ItemId{} || count <= 0) {
    if (nothing) nothing->setVisible(true);
    return;
  }
  DataHelper::reloadRewardCell(cell, next, count);
}

void createCellOutLightEffect(Widget& cell, Widget& light, std::function<void()> onDone) {
  // The cell jumps to 1.28 and is back at 1 after 0.2 seconds. The light comes on at 0.1 and goes
  // out at 0.3, and then `onDone` runs. Stopping the light's actions also drops the `onDone` of a
  // flash still under way.
  cell.setScale(kSwell);
  cell.runAction(act::scaleTo(kSwellTime, 1));
  light.setVisible(true);
  light.setOpacity(0);
  light.stopAllActions();
  light.runAction(act::sequence(act::delay(kLightDelay), act::fadeTo(0, 255), act::delay(kSwellTime),
                                act::fadeTo(0, 0), act::call([done = std::move(onDone)] {
                                  if (done) done();
                                })));
}

Action playFrames(std::string_view format, int count, Seconds perFrame, bool backward) {
  std::vector<FrameRef> frames;
  // Frame numbers start at 1, and a frame that the cache lacks is skipped, which shortens the
  // animation.
  for (int i = 1; i <= count; ++i) {
    if (FrameRef frame = FrameCache::getInstance().find(fmt::sprintf(format, i)))
      frames.push_back(std::move(frame));
  }
  if (backward) std::ranges::reverse(frames);
  // With no frames at all, a pause of the full length stands in, so steps that follow keep their
  // timing: 8 frames at 0.1 give 0.8 seconds.
  if (frames.empty()) return act::delay(perFrame * count);
  return act::animate(std::move(frames), perFrame);
}

}  // namespace dusk::PartLayerHelper
