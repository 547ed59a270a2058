/*
 * Draws a square icon around an origin moved to its centre. The puppet in its rest pose is painted
 * through a round clip, and the rim is stroked afterwards, so that it covers the clipped edge.
 */
#include "bake/rig/Portrait.h"

#include <cairo.h>

#include <numbers>

#include "bake/rig/Puppet.h"
#include "engine/skeleton/Pose.h"

namespace dusk::bake {
namespace {

constexpr int kSide = 76;  // As the interface's other icons.
constexpr double kRadius = 36;
constexpr double kRimWidth = 3;

// Clipping and stroking both use up the path, so each of them traces the disc anew.
void traceDisc(cairo_t* painter) { cairo_arc(painter, 0, 0, kRadius, 0, 2 * std::numbers::pi); }

void paintDisc(cairo_t* painter, const Puppet& puppet, const Figure::Portrait& portrait) {
  cairo_save(painter);
  traceDisc(painter);
  cairo_clip(painter);
  cairo_set_source_rgb(painter, 0.62, 0.25, 0.32);
  cairo_paint(painter);

  // A portrait radius of 18 units gives a zoom of 2, which makes that circle fill the disc.
  const double zoom = kRadius / portrait.radius;
  cairo_scale(painter, zoom, zoom);
  cairo_translate(painter, -portrait.centre.x, -portrait.centre.y);
  Pose rest;
  rest.reset(puppet.data);
  puppet.paint(painter, rest);
  cairo_restore(painter);
}

// Half of the stroke lies outside the disc: 36 + 1.5 = 37.5, within the 38 pixels to the icon's
// border.
void paintRim(cairo_t* painter) {
  traceDisc(painter);
  cairo_set_source_rgb(painter, 0.106, 0.082, 0.149);
  cairo_set_line_width(painter, kRimWidth);
  cairo_stroke(painter);
}

}  // namespace

Bitmap drawPortrait(const Puppet& puppet, const Figure::Portrait& portrait) {
  Bitmap icon(kSide, kSide);
  {
    const auto painter = icon.painter();
    cairo_translate(painter.get(), kSide / 2, kSide / 2);
    paintDisc(painter.get(), puppet, portrait);
    paintRim(painter.get());
  }
  return icon;
}

}  // namespace dusk::bake
