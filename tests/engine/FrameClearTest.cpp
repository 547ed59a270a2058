#include "engine/render/Sprite.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

// The clear is left out only where an opaque picture drawn first covers the whole scene: a frame stays black
// wherever nothing is drawn, even where the frame before drew.
TEST_F(DrawingTest, AFrameIsBlackWhereNothingIsDrawnThoughAnOpaqueBackdropMaySpareTheClear) {
  writeImage("red.png", Pixels(20, 20, kRed));
  writeImage("blue.png", Pixels(20, 20, kBlue));
  Sprite& backdrop = place(scene(), "red.png", {0, 0});
  backdrop.setScale(15);  // large enough to hide what lies beneath it
  place(scene(), "blue.png", {40, 40});
  draw();
  EXPECT_THAT(colorAt({5, 5}), isColor(0xff0000));
  EXPECT_THAT(colorAt({45, 45}), isColor(0x0000ff));

  backdrop.setOpacity(128);
  draw();
  EXPECT_THAT(colorAt({5, 5}), isColor(0x800000));

  backdrop.setOpacity(255);
  backdrop.setPosition({0, 10});
  draw();
  EXPECT_THAT(colorAt({5, 5}), isColor(0x000000));
  EXPECT_THAT(colorAt({5, 15}), isColor(0xff0000));
}

}  // namespace
}  // namespace dusk::test
