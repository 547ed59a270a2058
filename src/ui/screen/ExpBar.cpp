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

Node& addTrack(Node& node) {
  ImageView& track = node.addChild(make<ImageView>("bg_loadingBar_common.png"), kOrder);
  track.setName(kTrackName);
  track.setFixedSize({Screen::width(), kTrackHeight});
  track.setAnchor({0, 0});
  LoadingBar& bar = track.add<LoadingBar>("loadingBar_common.png");
  bar.setName(kBarName);
  bar.setFixedSize({Screen::width(), kBarHeight});
  bar.setPosition(track.contentSize().center());
  return track;
}

}  // namespace

void createExpSprite(Node& node) {
  Node* track = node.childByName(kTrackName);
  getWidget<LoadingBar>(track ? *track : addTrack(node), kBarName)
      .setPercent(PlayMgr::getInstance().getExpPercent().value_or(0));
}

}  // namespace dusk::IndexHelper
