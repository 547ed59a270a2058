/*
 * Builds the experience bar on the first call for a node, finds it again by its name on later
 * ones, and lays it out and fills it either way. The bar is a child of the track, so finding the
 * track is enough to reach both.
 */
#include "ui/screen/ExpBar.h"

#include "core/config/Screen.h"
#include "engine/widget/LoadingBar.h"
#include "player/PlayMgr.h"

namespace dusk::IndexHelper {
namespace {

constexpr const char* kTrackName = "LoadingBar_bg";
constexpr const char* kBarName = "LoadingBar";
constexpr int kOrder = 10;
constexpr float kTrackHeight = 16;
constexpr float kBarHeight = 8;

ImageView& addTrack(Node& node) {
  ImageView& track = node.addChild(make<ImageView>("bg_loadingBar_common.png"), kOrder);
  track.setName(kTrackName);
  track.setAnchor({0, 0});
  track.add<LoadingBar>("loadingBar_common.png").setName(kBarName);
  return track;
}

}  // namespace

void createExpSprite(Node& node) {
  auto* existing = dynamic_cast<ImageView*>(node.childByName(kTrackName));
  ImageView& track = existing ? *existing : addTrack(node);
  // Done on refreshes too, so the bar takes up the current screen width.
  track.setFixedSize({Screen::width(), kTrackHeight});
  auto& bar = track.get<LoadingBar>(kBarName);
  bar.setFixedSize({Screen::width(), kBarHeight});
  bar.setPosition(track.contentSize().center());
  // While no percentage is known, the bar is empty.
  bar.setPercent(PlayMgr::getInstance().getExpPercent().value_or(0));
}

}  // namespace dusk::IndexHelper
