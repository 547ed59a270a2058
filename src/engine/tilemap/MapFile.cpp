/*
 * Parses a map's XML into a MapFile and looks up its objects and properties by name. parse reads
 * the map's size first, because the layers are checked against its number of cells and the objects
 * are turned upside down with its height in pixels. The tile sets, layers and object groups
 * follow, each through its own reader, and bad input is reported through XmlAsset::fail.
 */
#include "engine/tilemap/MapFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/base/XmlAsset.h"

namespace dusk {
namespace {

// The numbers of a list that is separated by commas and white space.
template <class T>
std::vector<T> readList(const XmlAsset& file, std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<T> values;
  for (T value; in >> value;) values.push_back(value);
  // Reading stops at the first thing that does not parse as a T. In "1,2,x" that comes before the
  // end of the text, so the list fails; an empty text just gives no values.
  if (!in.eof()) file.fail("a list holds something other than numbers");
  return values;
}

int wholeNumber(const XmlAsset& file, pugi::xml_node element, const char* attribute) {
  return static_cast<int>(file.number(element, attribute));
}

Size readTileSize(const XmlAsset& file, pugi::xml_node element) {
  const Size size(file.number(element, "tilewidth"), file.number(element, "tileheight"));
  // TileMap divides by these sizes, so neither may be 0.
  if (size.width < 1 || size.height < 1)
    file.fail(fmt::format("<{}> needs the size of its tiles", element.name()));
  return size;
}

MapFile::TileSet readTileSet(const XmlAsset& file, pugi::xml_node element) {
  // Without a firstgid the set starts at id 1, and a negative margin or spacing counts as 0.
  return {element.attribute("firstgid").as_uint(1), element.child("image").attribute("source").value(),
          readTileSize(file, element), std::max(wholeNumber(file, element, "margin"), 0),
          std::max(wholeNumber(file, element, "spacing"), 0)};
}

MapFile::Layer readLayer(const XmlAsset& file, pugi::xml_node element, std::size_t cells) {
  MapFile::Layer layer{
      element.attribute("name").value(), element.attribute("visible").as_bool(true),
      element.attribute("opacity") ? std::clamp(file.number(element, "opacity"), 0.f, 1.f) : 1,
      readList<std::uint32_t>(file, element.child_value("data"))};
  // TileLayer works out a tile's place from the map's columns and rows and does not check it
  // against this list, so the count has to match exactly.
  if (layer.tiles.size() != cells) {
    file.fail(fmt::format("layer \"{}\" has {} tiles in place of {}", layer.name, layer.tiles.size(), cells));
  }
  return layer;
}

MapObject readObject(const XmlAsset& file, pugi::xml_node element, float mapHeight) {
  MapObject object{element.attribute("name").value(), file.number(element, "x"), file.number(element, "y"),
                   file.number(element, "width"), file.number(element, "height")};
  // The file measures y downwards from the map's top to the object's top edge. In a map 320 high,
  // an object at y 64 with height 32 gets its lower edge at 320 - 64 - 32 = 224.
  object.y = mapHeight - object.y - object.height;
  const auto points = readList<float>(file, element.child("polyline").attribute("points").value());
  // The numbers are x and y in turn. An object without a polyline has an empty list here and gets
  // no points.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2)
    object.polylinePoints.emplace_back(points[i], points[i + 1]);
  for (const pugi::xml_node property : element.child("properties").children("property")) {
    // If a name occurs twice, the later value wins.
    object.properties[property.attribute("name").value()] = property.attribute("value").value();
  }
  return object;
}

}  // namespace

std::optional<std::string> MapObject::property(std::string_view key) const {
  const auto found = properties.find(key);
  return found == properties.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> MapObject::number(std::string_view key) const {
  const std::string text = property(key).value_or("");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" is no number. An absent property has become the
  // empty text, for which from_chars reports an error.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

MapFile MapFile::parse(std::string_view xml, std::string_view name) {
  const XmlAsset file(name, xml, "map");
  const pugi::xml_node root = file.root();
  MapFile map{wholeNumber(file, root, "width"), wholeNumber(file, root, "height"), readTileSize(file, root)};
  // This comes before the layers are read, where a negative number would turn into a huge count of
  // cells.
  if (map.columns < 1 || map.rows < 1) file.fail("the map needs a width and a height");

  for (const pugi::xml_node element : root.children("tileset"))
    map.tileSets.push_back(readTileSet(file, element));
  // TileLayer finds a tile's set by a binary search over firstId, which needs this order whatever
  // the order in the file.
  std::ranges::sort(map.tileSets, {}, &TileSet::firstId);
  for (const pugi::xml_node element : root.children("layer")) {
    // The cast comes first so that the product is formed in std::size_t and not in int.
    map.layers.push_back(readLayer(file, element, static_cast<std::size_t>(map.columns) * map.rows));
  }
  for (const pugi::xml_node group : root.children("objectgroup")) {
    // Groups of the same name share one list, and a group without objects still gets an entry.
    auto& objects = map.objectGroups[group.attribute("name").value()];
    for (const pugi::xml_node element : group.children("object")) {
      objects.push_back(readObject(file, element, map.pixelSize().height));
    }
  }
  return map;
}

std::span<const MapObject> MapFile::objects(std::string_view group) const {
  const auto found = objectGroups.find(group);
  // The span points into the map's own vector, so it is valid only while the map lives and that
  // list is not changed.
  return found == objectGroups.end() ? std::span<const MapObject>() : found->second;
}

}  // namespace dusk
