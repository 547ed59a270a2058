/*
 * Draws contact sheets for looking at figures without the game. Each builds a Puppet, poses it
 * with poseOf, paints frames with drawFrame and sets them on a floor with joined. Strips scale
 * every figure to the same height, while the line-up uses one fixed zoom, so that sizes can be
 * compared.
 */
#include "bake/rig/RigPreview.h"

#include <cairo.h>

#include "bake/image/ContactSheet.h"
#include "bake/rig/Puppet.h"
#include "engine/skeleton/Pose.h"

namespace dusk::bake {
namespace {

constexpr int kFramesPerStrip = 6;
constexpr float kStripHeight = 125;  // Of the figure at rest, in pixels.
constexpr float kLineUpZoom = 1.4f;

void outlineBoxes(cairo_t* painter, const std::vector<float>& boxes) {
  cairo_set_source_rgba(painter, 0.4, 0.9, 0.9, 0.6);
  // y points down from the floor, so a body 60 high with a head of 18 has the head's box from -78
  // to -60.
  cairo_rectangle(painter, -boxes[0] / 2, -boxes[1], boxes[0], boxes[1]);
  cairo_rectangle(painter, -boxes[2] / 2, -boxes[1] - boxes[3], boxes[2], boxes[3]);
  cairo_stroke(painter);
}

// One pose, as wide as it needs and as high as every other of this figure.
Bitmap drawFrame(const Figure& figure, const Puppet& puppet, const Pose& pose, float zoom, bool boxes) {
  const Rect& bounds = puppet.data.bounds;
  // `reach` is half the canvas width, generous enough for poses that spread wider than the rest
  // pose; the crop below takes off what is unused.
  const float scale = zoom * figure.size, reach = 1.5f * std::max(bounds.width, bounds.height) * scale;
  // The row of the feet, with room above for poses taller than at rest. If the bounds reach from 0
  // to 125 pixels, it is 156 and the frame is 166 high.
  const int floor = bounds.top() * scale * (boxes ? 1.1f : 1.25f);
  Bitmap frame(2 * reach, floor + 10);
  {
    const auto painter = frame.painter();
    cairo_translate(painter.get(), reach, floor);
    cairo_scale(painter.get(), zoom, zoom);
    cairo_set_line_width(painter.get(), 1 / zoom);
    // The hit boxes are drawn before the figure's own size is applied, since they are not in the
    // units of its drawings.
    if (boxes && !figure.hitBoxes.empty()) outlineBoxes(painter.get(), figure.hitBoxes);
    cairo_scale(painter.get(), figure.size, figure.size);
    puppet.paint(painter.get(), pose);
  }
  const PixelRect ink = frame.inkBounds();
  // Cropped only sideways: joined needs frames of equal height with the floor at the same row.
  return frame.cropped({ink.x, 0, ink.width, frame.height()});
}

// Frames side by side on a ground light enough to show ink outlines.
Bitmap joined(const std::vector<Bitmap>& frames) {
  // Needs at least one frame. Six frames of 50 pixels give 4 + 6 * 54 = 328.
  constexpr int kGap = 4;
  int width = kGap;
  for (const Bitmap& frame : frames) width += frame.width() + kGap;
  Bitmap strip(width, frames.front().height());
  const auto painter = strip.painter();
  cairo_set_source_rgb(painter.get(), 0.45, 0.33, 0.47);
  cairo_paint(painter.get());
  cairo_set_source_rgb(painter.get(), 0.3, 0.26, 0.38);
  // The 10 rows that drawFrame leaves below the feet.
  cairo_rectangle(painter.get(), 0, strip.height() - 10, width, 10);
  cairo_fill(painter.get());
  int x = kGap;
  for (const Bitmap& frame : frames) {
    frame.paintOn(painter.get(), x, 0);
    x += frame.width() + kGap;
  }
  return strip;
}

Pose poseOf(const SkeletonData& data, const SkeletonData::Animation* animation, float time) {
  Pose pose;
  pose.reset(data);
  if (animation) pose.apply(*animation, time);
  return pose;
}

}  // namespace

Bitmap drawStrips(Job& job, const Figure& figure) {
  const Puppet puppet(job, figure);
  const float zoom = kStripHeight / (puppet.data.bounds.height * figure.size);
  std::vector<Captioned> strips;
  for (const SkeletonData::Animation& animation : puppet.data.animations) {
    std::vector<Bitmap> frames;
    for (int i = 0; i < kFramesPerStrip; ++i) {
      // The middle of each sixth: 1.2 seconds are sampled at 0.1, 0.3 and so on up to 1.1, so a
      // loop's matching ends are not drawn twice.
      const float time = animation.duration * (i + 0.5f) / kFramesPerStrip;
      frames.push_back(drawFrame(figure, puppet, poseOf(puppet.data, &animation, time), zoom, false));
    }
    strips.push_back({fmt::format("{} {} s", animation.name, animation.duration), joined(frames)});
  }
  return contactSheet(strips);
}

Bitmap drawLineUp(Job& job, const std::vector<Figure>& figures) {
  std::vector<Captioned> pictures;
  // A copy, because its animations are cut down to what the single pose needs.
  for (Figure figure : figures) {
    const auto first = std::ranges::find_if(figure.animations, &Figure::Animation::baked);
    if (first != figure.animations.end()) figure.animations.erase(first + 1, figure.animations.end());
    const Puppet puppet(job, figure);
    const Pose pose =
        poseOf(puppet.data, puppet.data.animations.empty() ? nullptr : &puppet.data.animations[0], 0);
    pictures.push_back({figure.name, joined({drawFrame(figure, puppet, pose, kLineUpZoom, true)})});
  }
  return contactSheet(pictures);
}

}  // namespace dusk::bake
