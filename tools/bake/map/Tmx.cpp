/*
 * Turns a Level into the XML text of a tile map. toTmx builds one document from front to back: two
 * tile sets, the layers that layTiles returns, then the object groups. Objects go through Group,
 * which turns tiles counted from the bottom into pixels counted from the top. Floors are named by
 * their place in level.floors(), and the walkways beside hills refer to those names, so both must
 * come from the same count.
 */
#include "bake/map/Tmx.h"

#include <fmt/format.h>

#include "bake/map/Tiling.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {
namespace {

constexpr int kWallThickness = 8;  // in tiles, so that no bullet passes in one step

// How far above the bottom of its cell each point lies, in pixels.
constexpr int kBodyCentre = 64;
constexpr int kSupplyCentre = 40;
constexpr int kExitCentre = 108;

// Writes one name and value pair, then calls itself with the rest, so attributes appear in
// argument order. A pugi node is a handle: the returned copy still points to the same element, and
// callers can chain onto it.
template <class... Rest>
pugi::xml_node set(pugi::xml_node node, const char* name, const auto& value, const Rest&... rest) {
  node.append_attribute(name) = fmt::to_string(value).c_str();
  if constexpr (sizeof...(rest) > 0) set(node, rest...);
  return node;
}

// All properties of an object share one "properties" element, made on the first call.
void setProperty(pugi::xml_node object, const char* name, int value) {
  if (!object.child("properties")) object.append_child("properties");
  set(object.child("properties").append_child("property"), "name", name, "value", value);
}

// Writes objects into a group. The file counts y from the top.
class Group {
 public:
  Group(const Level& level, pugi::xml_node map, const char* name)
      : m_height(level.height * kTile), m_node(set(map.append_child("objectgroup"), "name", name)) {}

  // The file wants the upper edge. In a level 30 tiles high, a box with y 2 and height 1 has its
  // top at 3, so it is written 27 tiles down.
  pugi::xml_node box(int name, const Cells& cells) {
    return set(m_node.append_child("object"), "name", name, "x", cells.x * kTile, "y",
               m_height - cells.top() * kTile, "width", cells.width * kTile, "height", cells.height * kTile);
  }

  pugi::xml_node point(int name, int x, int y) {
    return set(m_node.append_child("object"), "name", name, "x", x, "y", m_height - y);
  }

  // Names count from 1 in the order of the pieces. Each point sits in the middle of its column,
  // `lift` pixels above the bottom of its cell.
  void points(const std::vector<Piece>& pieces, int lift) {
    for (int name = 1; const Piece& piece : pieces)
      point(name++, piece.x * kTile + kTile / 2, piece.y * kTile + lift);
  }

 private:
  int m_height;
  pugi::xml_node m_node;
};

void writeHill(Group& floors, Group& jumps, int id, const Piece& hill) {
  // The outline is relative to the hill's lower left corner, and up is negative. A hill 20 wide
  // and 3 high climbs 3 tiles over 3 * kSlopeRun, runs level, and comes down over the same length
  // to end at 20,0. The two slopes together must fit in the width, or the outline folds back.
  const int run = hill.height * kSlopeRun * kTile, rise = hill.height * kTile, width = hill.width * kTile;
  set(floors.point(id, hill.x * kTile, hill.y * kTile).append_child("polyline"), "points",
      fmt::format("0,0 {0},{1} {2},{1} {3},0", run, -rise, width - run, width));

  // A walkway leads to the right from `cid` to `nid`, and back. Each lies a body's width clear of its foot: a
  // unit on the hill that stood in one would take it, whichever way its goal lay.
  const auto walkway = [&](int x, int left, int right) {
    const pugi::xml_node strip = jumps.box(0, {x, hill.y, 2, 1});
    setProperty(strip, "cid", left);
    setProperty(strip, "nid", right);
    setProperty(strip, "link", 1);
  };
  // With hill.x at 20 the left strip covers columns 16 and 17 and leaves 18 and 19 clear. Name 1
  // is the first floor, which stands for the ground here.
  walkway(hill.x - 4, 1, id);
  walkway(hill.right() + 2, id, 1);
}

void writeFloors(const Level& level, pugi::xml_node map) {
  Group floors(level, map, "floor");
  Group jumps(level, map, "jump");
  for (int id = 0; const Piece& floor : level.floors()) {
    ++id;
    // A hill becomes a line. Any other floor gets its box in the initialiser of the else-if,
    // whether or not its ceiling is low.
    if (floor.sign == sign::kHill) {
      writeHill(floors, jumps, id, floor);
    } else if (const pugi::xml_node object = floors.box(id, floor); floor.sign == sign::kLowCeiling) {
      setProperty(object, "squat", 1);
    }
  }
  // The side walls and the ceiling take negative names, apart from the floors' names. The ceiling
  // reaches over both walls, which closes the corners.
  floors.box(-1, {-kWallThickness, 0, kWallThickness, level.height});
  floors.box(-2, {level.width, 0, kWallThickness, level.height});
  floors.box(-3, {-kWallThickness, level.height, level.width + 2 * kWallThickness, kWallThickness});
}

void writeObjects(const Level& level, pugi::xml_node map) {
  writeFloors(level, map);
  Group(level, map, "start").points(level.piecesOf("S"), kBodyCentre);
  Group(level, map, "monster").points(level.piecesOf("M"), kBodyCentre);
  Group(level, map, "food").points(level.piecesOf("F"), kSupplyCentre);
  Group(level, map, "end").points(level.piecesOf("E"), kExitCentre);
  // A Group adds its element when it is constructed, so a level without such pieces still gets an
  // empty group.
  for (Group gates(level, map, "blood"); const Piece& gate : level.piecesOf("G")) gates.box(0, gate);
  for (Group lifts(level, map, "lift"); const Piece& lift : level.piecesOf("L")) {
    // Name 1 is the lift itself. Name 0 marks two rows one tile high: the one just below the lift,
    // and the one resting on top of the piece that topOfLift finds.
    lifts.box(1, lift);
    lifts.box(0, {lift.x, lift.y - 1, lift.width, 1});
    lifts.box(0, {lift.x, level.topOfLift(lift).top(), lift.width, 1});
  }
}

void writeTileSet(pugi::xml_node map, int firstId, int width, int height, const std::string& image) {
  pugi::xml_node tileSet =
      set(map.append_child("tileset"), "firstgid", firstId, "tilewidth", width, "tileheight", height);
  set(tileSet.append_child("image"), "source", image);
}

}  // namespace

std::string tilesImage(const Level& level) { return fmt::format("tiles_{}.png", level.theme); }

std::string sceneryImage(const Level& level) { return fmt::format("scenery_{}.png", level.theme); }

std::string toTmx(const Level& level) {
  pugi::xml_document document;
  pugi::xml_node map =
      set(document.append_child("map"), "version", "1.0", "orientation", "orthogonal", "width", level.width,
          "height", level.height, "tilewidth", kTile, "tileheight", kTile);
  // Tiles take the ids 1 to 80 (16 by 5) and scenery starts at 81, which leaves 0 for an empty
  // cell.
  writeTileSet(map, 1, kTile, kTile, tilesImage(level));
  writeTileSet(map, kFirstScenery, kSceneryWidth, kSceneryHeight, sceneryImage(level));
  for (const TileLayer& layer : layTiles(level)) {
    pugi::xml_node element =
        set(map.append_child("layer"), "name", layer.name, "width", level.width, "height", level.height);
    set(element.append_child("data"), "encoding", "csv").text() =
        fmt::to_string(fmt::join(layer.tiles, ",")).c_str();
  }
  writeObjects(level, map);
  return toText(document);
}

}  // namespace dusk::bake
