/*
 * Turns the window's shape into the visible size kept by the Director, from which the other
 * measures are read, and switches scenes.
 */
#include "core/config/Screen.h"

#include <algorithm>

#include "core/Upcalls.h"
#include "core/global/DebugLog.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk::Screen {
namespace {

// Just above 4:3, so a 1024 x 768 window keeps the design width and becomes 960 x 720, while 1920
// x 1080 keeps the height and becomes about 1138 x 640.
constexpr double kWidestFixedWidthRatio = 1.34;
constexpr int kTopNodeOrder = 100000;

}  // namespace

Size size() { return Director::getInstance().visibleSize(); }

// The larger ratio leaves no gap: 1280 x 640 gives max(1.33, 1) = 1.33.
float ScaleValue() { return std::max(width() / kDesignSize.width, height() / kDesignSize.height); }

void setAutoScale(Size framePixels) {
  // A minimised window has no shape to follow.
  if (framePixels.width <= 0 || framePixels.height <= 0) return;
  const double ratio = static_cast<double>(framePixels.width) / framePixels.height;
  Director::getInstance().setVisibleSize(ratio <= kWidestFixedWidthRatio
                                             ? Size(kDesignSize.width, kDesignSize.width / ratio)
                                             : Size(kDesignSize.height * ratio, kDesignSize.height));
  print("screen {} x {}, cover scale {}", width(), height(), ScaleValue());
}

Node& runScene(Owned<Node> scene) {
  // Taken before the move below, which passes on the ownership and leaves the node where it is.
  Node& root = *scene;
  Node& top = root.addChild(make<Node>(), kTopNodeOrder);
  top.setName("clickLayer");

  Data& data = Data::getInstance();
  data.mScene = &root;
  data.maxOrderLayer = &top;
  // Comes after both pointers are set, so a listener that reads `Data` finds the new scene.
  upcalls().sceneSwitched.emit();
  Director::getInstance().runScene(std::move(scene));
  return root;
}

Node& runScene() { return runScene(make<Node>()); }

}  // namespace dusk::Screen
