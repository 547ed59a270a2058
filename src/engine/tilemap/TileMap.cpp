/*
 * Builds the scene nodes of a map and draws its tiles. The constructor that takes a file reads and
 * parses it, then delegates to the other, which loads one image for each tile set and adds a
 * TileLayer for each layer. When drawn, a TileLayer works out which cells are in view and draws
 * one quad for each filled cell whose image is there. The layers refer into the TileMap's m_map,
 * which therefore must stay in place and unchanged while they are in use.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/ContentPaths.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

MapFile readMap(std::string_view file) {
  const auto text = ContentPaths::getInstance().read(file);
  if (!text) throw std::runtime_error(fmt::format("the map {} is missing", file));
  return MapFile::parse(*text, file);
}

// Where tile `index` of a set lies in its image. Half a pixel is left out all round, or the neighbours in the
// image would show as seams when the map is scaled.
Rect tileSource(const MapFile::TileSet& set, const Texture& image, std::uint32_t index) {
  const Vec2 pitch = set.tile.extent() + static_cast<float>(set.spacing);
  // The last tile of a row has no spacing after it, so one spacing is added to make the division
  // even. For 32-pixel tiles, margin 1 and spacing 2, an image 136 wide has (136 - 2 + 2) / 34 = 4
  // columns, and index 5 starts at 1 * 34 + 1 = 35 both ways. At least one column is assumed, or
  // the remainder below would divide by 0.
  const auto usable = static_cast<float>(image.width() - 2 * set.margin + set.spacing);
  const auto columns = static_cast<std::uint32_t>(std::max(usable / pitch.x, 1.f));
  const Vec2 corner = Vec2(index % columns, index / columns) * pitch + static_cast<float>(set.margin);
  return {corner.x + 0.5f, corner.y + 0.5f, set.tile.width - 1, set.tile.height - 1};
}

// Draws those tiles of one layer that are on the screen.
class TileLayer final : public Node {
 public:
  TileLayer(const MapFile& map, const MapFile::Layer& layer, std::vector<TextureRef> images)
      : m_map(map), m_layer(layer), m_images(std::move(images)) {
    setName(layer.name);
    setVisible(layer.visible);
    setOpacity(static_cast<int>(layer.opacity * 255));
    setContentSize(map.pixelSize());
    for (const MapFile::TileSet& set : map.tileSets)
      m_largestTile = glm::max(m_largestTile, set.tile.extent());
  }

 private:
  void draw(Renderer& renderer, const DrawState& state) override {
    // The visible rectangle is brought back into the layer's own coordinates, so scrolling and
    // scaling are already accounted for.
    const Rect seen = state.transform.inverse().apply(renderer.visibleRect());
    // The clamp keeps points outside the map on its border cells, so the indexes are valid for
    // m_layer.tiles.
    const auto cellAt = [&](Vec2 point) {
      return glm::ivec2(
          glm::clamp(point / m_map.tile.extent(), Vec2(0), Vec2(m_map.columns - 1, m_map.rows - 1)));
    };
    // A tile larger than its cell reaches to the right and up, so tiles that start before the view
    // can still show in it. With 32-pixel cells and a 64-pixel tile, a view from x 100 starts at
    // cell 1, not 3.
    const glm::ivec2 first = cellAt(seen.origin() - m_largestTile);
    const glm::ivec2 last = cellAt({seen.right(), seen.top()});
    // Upper rows are drawn first, so that a tall tile covers what stands in the rows above it.
    for (int y = last.y; y >= first.y; --y) {
      // The list starts with the top row while y counts from the bottom: in a map of 10 rows, y 0
      // reads row 9.
      const auto row =
          std::span(m_layer.tiles).subspan(static_cast<std::size_t>(m_map.rows - 1 - y) * m_map.columns);
      for (int x = first.x; x <= last.x; ++x) {
        if (row[x] != 0) drawTile(renderer, state, row[x], Vec2(x, y) * m_map.tile.extent());
      }
    }
  }

  void drawTile(Renderer& renderer, const DrawState& state, std::uint32_t tile, Vec2 corner) const {
    const std::uint32_t id = tile & ~(MapFile::kFlippedX | MapFile::kFlippedY);
    // Counts the sets that start at or before the id; the last of them holds the tile. With sets
    // starting at 1 and 101, id 100 gives 1 and id 101 gives 2.
    const auto setsUpToIt =
        std::ranges::upper_bound(m_map.tileSets, id, {}, &MapFile::TileSet::firstId) - m_map.tileSets.begin();
    // An id below the first set, or one whose set has no image, draws nothing.
    if (setsUpToIt == 0 || !m_images[setsUpToIt - 1]) return;
    const MapFile::TileSet& set = m_map.tileSets[setsUpToIt - 1];
    Texture& image = *m_images[setsUpToIt - 1];

    Rect source = tileSource(set, image, id - set.firstId);
    // A source that starts at the far edge and has a negative size mirrors the tile. Both flips
    // may apply.
    if (tile & MapFile::kFlippedX) source = {source.right(), source.y, -source.width, source.height};
    if (tile & MapFile::kFlippedY) source = {source.x, source.top(), source.width, -source.height};
    renderer.drawQuad({&image, shader().get()}, state, {corner, set.tile}, source);
  }

  const MapFile& m_map;  // its parent's
  const MapFile::Layer& m_layer;
  std::vector<TextureRef> m_images;  // one for each tile set
  Vec2 m_largestTile{0, 0};
};

}  // namespace

TileMap::TileMap(std::string_view file)
    : TileMap(readMap(file), std::filesystem::path(file).parent_path().string()) {}

TileMap::TileMap(MapFile map, std::string_view folder) : m_map(std::move(map)) {
  setContentSize(m_map.pixelSize());
  std::vector<TextureRef> images;
  for (const MapFile::TileSet& set : m_map.tileSets) {
    // Image names are relative to the folder. Normalising turns "maps/../tiles/a.png" into
    // "tiles/a.png", so that one image gets one name in the cache.
    const auto file = (std::filesystem::path(folder) / set.image).lexically_normal();
    images.push_back(TextureCache::getInstance().load(file.string()));
  }
  int zOrder = 0;
  // The layers get m_map and not the parameter, which has been moved from.
  for (const MapFile::Layer& layer : m_map.layers) addChild(make<TileLayer>(m_map, layer, images), zOrder++);
}

// The cast also gives null for a child of that name that is no tile layer.
Node* TileMap::layer(std::string_view name) const { return dynamic_cast<TileLayer*>(childByName(name)); }

}  // namespace dusk
