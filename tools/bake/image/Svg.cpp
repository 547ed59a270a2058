/*
 * Parses an SVG with librsvg and renders it through a Bitmap's painter straight into the pixels
 * that are returned. Failure at either step becomes a SourceError.
 */
#include "bake/image/Svg.h"

#include <librsvg/rsvg.h>

namespace dusk::bake {
namespace {

[[noreturn]] void fail(GError* error, const Where& where) {
  // The message is copied before the error that owns it is freed.
  const std::string reason = error ? error->message : "the drawing cannot be rendered";
  g_clear_error(&error);
  throw SourceError(where, reason);
}

}  // namespace

Bitmap renderSvg(std::string_view svg, int width, int height, const Where& where) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) fail(error, where);

  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The temporary painter lasts until the call ends, so no context refers to the bitmap when it is
  // returned.
  if (!rsvg_handle_render_document(handle.get(), bitmap.painter().get(), &viewport, &error))
    fail(error, where);
  return bitmap;
}

}  // namespace dusk::bake
