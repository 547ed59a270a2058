/*
 * Plans two things for each map source: a job that parses, checks and writes it as .tmx, and a
 * contact sheet that paints its tile layers into a bitmap. The sheet parses the source anew and
 * does not call the walkability check. The job also asks for the two images from which the sheet
 * cuts its pictures.
 */
#include "bake/map/Maps.h"

#include <cairo.h>

#include "bake/art/ArtKind.h"
#include "bake/image/Bitmap.h"
#include "bake/map/Tiling.h"
#include "bake/map/Tmx.h"
#include "bake/map/Walkability.h"
#include "bake/pipeline/Plan.h"

namespace dusk::bake {
namespace {

const std::string kMapFolder = "map/";

Bitmap preview(const Sources& sources, const Level& level) {
  const Bitmap tiles = drawLooseImage(sources, kMapFolder + tilesImage(level));
  const Bitmap scenery = drawLooseImage(sources, kMapFolder + sceneryImage(level));
  const auto pictureOf = [&](int id) {
    if (id >= kFirstScenery)
      return scenery.cropped({(id - kFirstScenery) * kSceneryWidth, 0, kSceneryWidth, kSceneryHeight});
    // Ids count from 1, row by row, because 0 stands for an empty cell.
    return tiles.cropped({(id - 1) % kTileColumns * kTile, (id - 1) / kTileColumns * kTile, kTile, kTile});
  };

  Bitmap sheet(level.width * kTile, level.height * kTile);
  const auto painter = sheet.painter();
  cairo_set_source_rgb(painter.get(), 0.45, 0.3, 0.42);
  cairo_paint(painter.get());
  for (const TileLayer& layer : layTiles(level)) {
    for (int i = 0; i < std::ssize(layer.tiles); ++i) {
      if (layer.tiles[i] == 0) continue;
      const Bitmap picture = pictureOf(layer.tiles[i]);
      // A picture stands on the lower edge of its cell, so one taller than a tile reaches into the
      // rows above.
      picture.paintOn(painter.get(), i % level.width * kTile,
                      (i / level.width + 1) * kTile - picture.height());
    }
  }
  cairo_set_source_rgb(painter.get(), 1, 1, 1);
  cairo_set_font_size(painter.get(), 2 * kTile);
  for (const Piece& piece : level.piecesOf("SEMFLG")) {
    cairo_move_to(painter.get(), piece.x * kTile, (level.height - piece.y) * kTile);
    cairo_show_text(painter.get(), std::string(1, piece.sign).c_str());
  }
  return sheet;
}

}  // namespace

void planMaps(Plan& plan) {
  for (const std::string& source : plan.sources().list("maps", ".map")) {
    plan.add(source, [source](Job& job) {
      const Level level = Level::parse(source, job.read(source));
      checkWalkable(level);
      for (const std::string& image : {tilesImage(level), sceneryImage(level)}) {
        job.requireImage(kMapFolder + image, {source, level.lastLine - level.height});
      }
      job.write("res/" + kMapFolder + std::filesystem::path(source).stem().string() + ".tmx", toTmx(level));
    });
    // The sources are captured by reference and must still exist when the sheet is drawn.
    plan.addContactSheet(source, [source, &sources = plan.sources()](Job& job) {
      return preview(sources, Level::parse(source, job.read(source)));
    });
  }
}

}  // namespace dusk::bake
