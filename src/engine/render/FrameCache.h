#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace dusk {

// The frames of the loaded sprite sheets, by name. The baked index of all images tells it which sheet holds a
// frame, so one that is asked for is found even if nobody loaded its sheet.
class FrameCache {
 public:
  static FrameCache& getInstance();

  // Registers the frames of "x.plist" and loads its texture. A missing or damaged sheet is reported (see
  // reportDamagedAsset) and gives false.
  bool addSheet(std::string_view plist);
  // Forgets its frames. The texture stays in the TextureCache.
  void removeSheet(std::string_view plist);
  bool isSheetLoaded(std::string_view plist) const { return m_sheets.contains(plist); }

  // Whether a loaded sheet has the frame.
  bool isLoaded(std::string_view name) const { return m_frames.contains(name); }
  // The frame, for which its sheet is loaded if need be; null, and no report, if no sheet has it.
  FrameRef find(std::string_view name);
  // A sheet's frame of that name, else the whole file; null, and no report, if there is neither.
  FrameRef findImage(std::string_view name);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct Index {
    ByName<std::string> sheetOfFrame;
    ByName<Insets> sliceOfFile;
  };
  const Index& index();

  ByName<FrameRef> m_frames;
  ByName<std::vector<std::string>> m_sheets;
  std::optional<Index> m_index;
};

// The one way from an image's name to its pixels, for sprites and widgets alike: a sheet's frame of that
// name, else a file. One that is missing is reported and gives null, as the empty name does without a report.
FrameRef loadImage(std::string_view name);

}  // namespace dusk
