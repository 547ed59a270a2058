/*
 * Turns image names into shared frames. A name is first looked up among the registered frames,
 * then in the index, which may cause its sheet to be parsed and registered, and for images finally
 * as a file of its own. Two maps are kept in step: one gives the frame of a name, the other the
 * names that each sheet brought, so that a sheet can be removed again. The index is read at the
 * first lookup that needs it and then kept.
 */
#include "engine/render/FrameCache.h"

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"
#include "engine/base/XmlAsset.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

constexpr std::string_view kIndexFile = "images.xml";

// No attribute means no slice, which differs from a slice of four zeros. The numbers come as left,
// top, right, bottom.
std::optional<Insets> readSlice(const XmlAsset& file, pugi::xml_node element) {
  if (!element.attribute("slice")) return std::nullopt;
  const auto [left, top, right, bottom] = file.numbers<4>(element, "slice");
  return Insets{left, top, right, bottom};
}

// SpriteFrame takes the full size before the offset, so the values are not passed on in the order
// they are read.
FrameRef readFrame(const XmlAsset& file, pugi::xml_node element, const TextureRef& texture) {
  const auto [x, y, width, height] = file.numbers<4>(element, "rect");
  const auto [left, top] = file.numbers<2>(element, "offset");
  const auto [fullWidth, fullHeight] = file.numbers<2>(element, "source");
  return std::make_shared<SpriteFrame>(SpriteFrame{element.attribute("name").value(), texture,
                                                   Rect(x, y, width, height), Size(fullWidth, fullHeight),
                                                   Vec2(left, top), readSlice(file, element)});
}

}  // namespace

// The frame covers the texture without an offset: one of 64 by 32 gives a rect from 0, 0 of that
// size, and the same full size.
FrameRef wholeFrame(TextureRef texture, std::string name, std::optional<Insets> slice) {
  if (!texture) return nullptr;
  const Size size(texture->width(), texture->height());
  return std::make_shared<SpriteFrame>(
      SpriteFrame{std::move(name), std::move(texture), Rect({0, 0}, size), size, {0, 0}, slice});
}

FrameCache& FrameCache::getInstance() { return processContext().get<FrameCache>(); }

bool FrameCache::addSheet(std::string_view plist) {
  if (isSheetLoaded(plist)) return true;
  ContentPaths& content = ContentPaths::getInstance();
  // A damaged sheet is asked for with each of its frames; it has been told of once.
  if (content.missing().contains(plist)) return false;
  const auto text = content.read(plist);
  if (!text) return false;

  // Frames are gathered here first, so an error halfway through the sheet leaves both maps
  // untouched.
  std::vector<FrameRef> frames;
  try {
    const XmlAsset file(plist, *text, "sheet");
    // The texture lies beside the sheet: "ui/menu.plist" leads to "ui/menu.png".
    const TextureRef texture =
        TextureCache::getInstance().load(std::filesystem::path(plist).replace_extension(".png").string());
    if (!texture) return false;
    for (const pugi::xml_node element : file.root().children("frame"))
      frames.push_back(readFrame(file, element, texture));
  } catch (const AssetError& error) {
    reportDamagedAsset(error);
    return false;
  }
  std::vector<std::string>& names = m_sheets[std::string(plist)];
  for (const FrameRef& frame : frames) {
    // If another loaded sheet has a frame of this name, the newer one takes its place.
    m_frames[frame->name] = frame;
    names.push_back(frame->name);
  }
  return true;
}

void FrameCache::removeSheet(std::string_view plist) {
  const auto sheet = m_sheets.find(plist);
  if (sheet == m_sheets.end()) return;
  for (const std::string& name : sheet->second) m_frames.erase(name);
  m_sheets.erase(sheet);
}

FrameRef FrameCache::find(std::string_view name) {
  if (!isLoaded(name)) {
    const auto& sheets = index().sheetOfFrame;
    // The result can be ignored: if the sheet fails to load, the lookup below finds nothing.
    if (const auto sheet = sheets.find(name); sheet != sheets.end()) addSheet(sheet->second);
  }
  const auto found = m_frames.find(name);
  if (found == m_frames.end()) return nullptr;
  // Done at every hit, not only when the sheet has just been loaded.
  TextureCache::getInstance().prepare(*found->second->texture);
  return found->second;
}

FrameRef FrameCache::findImage(std::string_view name) {
  if (FrameRef frame = find(name)) return frame;
  TextureCache& textures = TextureCache::getInstance();
  // Either is enough: a texture that the cache already knows, or a file that could be loaded.
  if (!textures.find(name) && !ContentPaths::getInstance().find(name)) return nullptr;
  const auto& slices = index().sliceOfFile;
  const auto slice = slices.find(name);
  return wholeFrame(textures.load(name), std::string(name),
                    slice == slices.end() ? std::nullopt : std::optional(slice->second));
}

// A failed or absent index is stored as an empty one, so it is not read again at each lookup.
const FrameCache::Index& FrameCache::index() {
  if (m_index) return *m_index;
  Index index;
  if (ContentPaths& content = ContentPaths::getInstance(); content.find(kIndexFile)) {
    try {
      const XmlAsset file(kIndexFile, content.read(kIndexFile).value_or(""), "images");
      for (const pugi::xml_node frame : file.root().children("frame")) {
        // If a name is listed twice, emplace keeps the first entry.
        index.sheetOfFrame.emplace(frame.attribute("name").value(), frame.attribute("sheet").value());
      }
      for (const pugi::xml_node image : file.root().children("image")) {
        if (const auto slice = readSlice(file, image))
          index.sliceOfFile.emplace(image.attribute("name").value(), *slice);
      }
    } catch (const AssetError& error) {
      // Without it, only the sheets that are loaded by name give their frames.
      reportDamagedAsset(error);
      // Drops the entries read before the error, so the index is either whole or empty.
      index = {};
    }
  }
  return m_index.emplace(std::move(index));
}

FrameRef loadImage(std::string_view name) {
  if (name.empty()) return nullptr;
  FrameRef frame = FrameCache::getInstance().findImage(name);
  if (!frame) reportMissingAsset(name);
  return frame;
}

}  // namespace dusk
