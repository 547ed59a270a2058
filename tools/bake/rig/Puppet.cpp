/*
 * Builds a figure's skeleton data with the matching bitmaps, and paints them in a given pose. The
 * attachments, `bitmaps` and `swappable` grow together, so one index serves all three. Drawings
 * count y downwards and the skeleton upwards: addSlots turns the boxes over, and paint turns the
 * result back for Cairo. measure() has to run after addSlots, whose slots, boxes and bitmaps it
 * reads.
 */
#include "bake/rig/Puppet.h"

#include <cairo.h>

#include "bake/rig/Motion.h"
#include "bake/rig/PartPainter.h"
#include "engine/skeleton/Pose.h"

namespace dusk::bake {

Puppet::Puppet(Job& job, const Figure& figure) {
  addSlots(job, figure);
  compileMotion(figure, data);
  measure();
}

void Puppet::addSlots(Job& job, const Figure& figure) {
  const PartPainter painter(job, figure);
  for (const Figure::Slot& slot : figure.slots) {
    const Vec2 joint = figure.bones[slot.bone].position;
    // -1 leaves the slot empty at rest. Only the first picture can change that, so if an optional
    // slot lacks its first picture, it starts empty even when later ones exist.
    int shown = -1;
    for (const std::string& picture : slot.pictures) {
      const bool first = &picture == &slot.pictures.front();
      std::optional<Part> part = painter.paint(slot, picture);
      if (!part && slot.optional) continue;
      if (!part) throw SourceError(figure.where, "the art has no element with the id '" + picture + "'");
      const std::string name = attachmentName(figure, picture);
      if (data.findAttachment(name)) throw SourceError(slot.where, "'" + picture + "' is in another slot");

      if (first && !slot.hidden) shown = static_cast<int>(bitmaps.size());
      const auto [x, y, width, height] = part->box;
      // The box becomes relative to the joint, with y at its lower edge. With the joint at y -50
      // and a box from -70 to -40, y is -50 + 70 - 30 = -10: ten units below the joint.
      data.attachments.push_back({name, slot.skin, {x - joint.x, joint.y - y - height, width, height}, {}});
      bitmaps.push_back(std::move(part->bitmap));
      swappable.push_back(figure.swaps(slot, picture));
    }
    data.slots.push_back({slot.bone, shown, 1, slot.glow});
  }
}

// By the ink, because a picture that can be swapped has a wide clear margin.
void Puppet::measure() {
  // The bounds start as a point at the origin, so they always include the feet.
  Pose pose;
  pose.reset(data);
  std::vector<Transform> placed;
  pose.place(data, placed);

  Vec2 low{0, 0}, high{0, 0};
  for (const SkeletonData::Slot& slot : data.slots) {
    if (slot.attachment < 0 || slot.additive) continue;
    const Bitmap& bitmap = bitmaps[slot.attachment];
    const Rect& box = data.attachments[slot.attachment].box;
    const PixelRect ink = bitmap.inkBounds();
    // Units per pixel: a box 100 wide with a bitmap of 200 pixels gives 0.5. Ink rows count from
    // the top, hence the subtraction from box.top() below.
    const float unit = box.width / bitmap.width();
    const Rect covered = placed[slot.bone].apply(Rect{
        box.x + ink.x * unit, box.top() - (ink.y + ink.height) * unit, ink.width * unit, ink.height * unit});
    low = {std::min(low.x, covered.x), std::min(low.y, covered.y)};
    high = {std::max(high.x, covered.right()), std::max(high.y, covered.top())};
  }
  data.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Puppet::paint(cairo_t* painter, const Pose& pose) const {
  std::vector<Transform> placed;
  pose.place(data, placed);
  // Slots are painted in order, so a later one covers an earlier one.
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const auto [attachment, alpha] = pose.slots[i];
    if (attachment < 0) continue;
    const Bitmap& bitmap = bitmaps[attachment];
    const Rect& box = data.attachments[attachment].box;
    const Transform flip{{1, 0}, {0, -1}};
    const Transform pixels{
        {box.width / bitmap.width(), 0}, {0, -box.height / bitmap.height()}, {box.x, box.top()}};
    // Read from right to left: pixels to the bone's space, the bone to the skeleton's, then y
    // turned down for Cairo.
    const auto [x, y, origin] = flip * placed[data.slots[i].bone] * pixels;
    // Cairo gives up for good on a collapsed transform.
    if (std::abs(x.x * y.y - x.y * y.x) < 1e-5f) continue;

    const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
    cairo_save(painter);
    cairo_transform(painter, &matrix);
    if (data.slots[i].additive) cairo_set_operator(painter, CAIRO_OPERATOR_ADD);
    bitmap.paintOn(painter, 0, 0, alpha);
    cairo_restore(painter);
  }
}

}  // namespace dusk::bake
