#include "engine/render/ColorLayer.h"
#include "engine/render/FrameSequence.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/Shader.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

using FrameSequenceTest = DrawingTest;

// Each frame's step runs, and its scene is recorded, while the frame before it waits to be shown; what is
// then shown is that frame, not the one being stepped, and a frame is shown once.
TEST_F(FrameSequenceTest, StepsTheNextFrameBeforeShowingTheOneBefore) {
  ColorLayer& layer = scene().add<ColorLayer>(Color::hex(0xff0000));
  draw();
  std::vector<std::string> heard;
  FrameSequence frames(renderer(), [&] {
    frame = renderer().readPixels();
    const Color shown = colorAt({10, 10});
    heard.push_back(fmt::format("show {} {} {}", shown.r, shown.g, shown.b));
  });
  const auto take = [&](std::uint32_t color) {
    frames.take(
        [&] {
          heard.push_back("step");
          layer.setColor(Color::hex(color));
        },
        [&](Renderer& drawing) {
          heard.push_back("draw");
          return drawing.record(&scene(), kScreen,
                                {static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)});
        });
  };
  EXPECT_FALSE(frames.waiting());
  take(0x00ff00);
  take(0x0000ff);
  EXPECT_TRUE(frames.waiting());
  frames.showWaiting();
  frames.showWaiting();
  take(0xffffff);
  EXPECT_THAT(heard, testing::ElementsAre("step", "draw", "step", "draw", "show 0 255 0", "show 0 0 255",
                                          "step", "draw"));

  // A warm-up is timed by the driver's work in each frame, so such a frame draws at once, after the one
  // before is shown.
  heard.clear();
  ProgramWarmup::getInstance().request({std::make_shared<Shader>(
      Shader::kUsualVertex, "precision mediump float; void main() { gl_FragColor = vec4(1.0); }")});
  take(0x00ff00);
  frames.showWaiting();
  EXPECT_THAT(heard, testing::ElementsAre("step", "show 255 255 255", "draw", "show 0 255 0"));
}

}  // namespace
}  // namespace dusk::test
