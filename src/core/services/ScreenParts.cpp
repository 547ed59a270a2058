/*
 * Adds ready-made parts to a screen: backgrounds, the figures of the login screen and a touch
 * shield, and finds the frames of the small map pictures. The parent owns what is added, so the
 * references returned last only as long as the node stays there.
 */
#include <fmt/format.h>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/figures/Skeletons.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace dusk::GameMgr {
namespace {

struct LoginFigure {
  const char* skeleton;
  Vec2 position;
};
constexpr LoginFigure kLoginFigures[] = {{"spine/Login/woman/skeleton", {290, 115}},
                                         {"spine/Login/man/skeleton", {470, 120}}};

}  // namespace

void setBgImage(Node& background) { background.setScale(Screen::ScaleValue()); }

Node& createToBg(Node& parent, std::string_view image) {
  Sprite& background = parent.add<Sprite>(image);
  background.setPosition(Screen::center());
  setBgImage(background);
  return background;
}

void createLogo(Node& parent) {
  for (const LoginFigure& figure : kLoginFigures) {
    // Both figures loop their animation on track 0.
    SkeletonNode& skeleton = parent.addChild(UiHelperMgr::createSpineSkeleton(figure.skeleton));
    skeleton.setPosition(figure.position);
    skeleton.setAnimation(0, "animation", true);
  }
}

Node& createPanel(Node& parent) {
  // Opacity 0 makes it invisible, though it still keeps touches from what lies behind.
  ShieldLayer& shield = parent.add<ShieldLayer>(0);
  // From the parent's origin, so that it covers the screen whatever size the parent gives itself.
  shield.setAnchor({0, 0});
  shield.setPosition(0, 0);
  return shield;
}

// For "map" and 3 this gives "map_3.png". The name is returned whether or not the sheet turns out
// to hold that frame.
std::string createPointSmallBgPath(std::string_view background, int index) {
  std::string frame = fmt::format("{}_{}.png", background, index);
  if (!FrameCache::getInstance().isLoaded(frame)) {
    // RGB565 takes two bytes a pixel and has no alpha. It must be in force while the sheet loads,
    // and ends with this block.
    const ScopedPixelFormat format(PixelFormat::RGB565);
    FrameCache::getInstance().addSheet("interface/icon/points_map.plist");
  }
  return frame;
}

}  // namespace dusk::GameMgr
