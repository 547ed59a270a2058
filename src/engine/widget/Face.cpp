/*
 * Puts an image into a Picture and reads its name back, also when there is no frame.
 */
#include "engine/widget/Face.h"

#include "engine/render/FrameCache.h"

namespace dusk {

void loadFace(Picture& picture, std::string_view image) {
  picture.frame = loadImage(image);
  // Reset even without a frame, or the previous image's slice would remain.
  picture.slice = picture.frame ? picture.frame->slice : std::nullopt;
}

std::string faceName(const Picture& picture) { return picture.frame ? picture.frame->name : ""; }

}  // namespace dusk
