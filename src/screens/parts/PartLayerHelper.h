#pragma once

#include <functional>
#include <string_view>

#include "engine/action/Action.h"
#include "rules/Ids.h"

namespace dusk {

class ImageView;
class Widget;
struct GoodsRecord;

// The cells of the parts screen, and the frame animations of its sheet.
namespace PartLayerHelper {

inline constexpr const char* kSheet = "interface/actionFile/partLayerAction.plist";

// A stack that holds parts, or null.
const GoodsRecord* findStack(PackId id);

void reloadWeaponCell(ImageView& cell, PackId weapon);
// A stack of no parts, or none, shows the empty frame.
void reloadPartCell(ImageView& cell, PackId stack);
// What a weapon's slot holds: an item id, or none.
void reloadAssemblePartCell(ImageView& cell, ItemId part);
// The source of a compound: the stack's count against the `needed`.
void reloadsrcPartCell(ImageView& cell, PackId stack, int needed);
// The target: the next part and how many the source would make; "nothing_Image" when it makes none.
void reloaddirPartCell(ImageView& cell, ItemId next, int count);

// The cell swells and shrinks back while its light flashes; then `onDone`.
void createCellOutLightEffect(Widget& cell, Widget& light, std::function<void()> onDone = {});

// Plays frames of the screen's sheet once, forward or backward, on a sprite.
Action playFrames(std::string_view format, int count, Seconds perFrame, bool backward = false);

}  // namespace PartLayerHelper
}  // namespace dusk
