/*
 * Tests the desktop shell: how frame times become game steps, how command words become options,
 * and how SDL events become touches and keys. The input test feeds hand-made events to
 * DesktopInput and records in one list what the scene and the keyboard hear, so it checks their
 * order too.
 */
#include <SDL_events.h>

#include "app/CommandLine.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/FramePacer.h"
#include "engine/input/Keyboard.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

TEST(FramePacerTest, TakesSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {20, 50, 60, 144}) {
    FramePacer pacer;
    int steps = 0;
    // Ten seconds of frames at each rate: 20 Hz gives 200 frames of 0.05 s and must still yield
    // 600 steps, three a frame. One step of slack allows for a remainder not yet paid out.
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsFor(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(FramePacerTest, IsSteadyUnderJitterAndDoesNotRaceAfterAStall) {
  FramePacer pacer;
  // Frames alternate between 2 ms short and 2 ms long, beginning with a short one, and even that
  // must give its step.
  for (int frame = 0; frame < 100; ++frame)
    EXPECT_EQ(pacer.stepsFor(kFrameTime + (frame % 2 ? 0.002 : -0.002)), 1);
  // A minute's stall would be worth 3600 steps. At most 12 are made up, and the empty frame after
  // it shows that the rest is not carried over.
  EXPECT_LE(pacer.stepsFor(60), 12);
  EXPECT_LE(pacer.stepsFor(0), 1);
}

TEST(CommandLineTest, ReadsOptionsAndRefusesBadOnes) {
  GameOptions options;
  const auto parse = [&](std::vector<const char*> words) {
    // Stands in for argv[0], which comes before the options.
    words.insert(words.begin(), "duskline");
    return parseCommandLine(static_cast<int>(words.size()), words.data(), {"duskline"}, options);
  };
  EXPECT_EQ(parse({"--size", "1024x768", "--platform", "android", "--seed", "7"}), std::nullopt);
  EXPECT_EQ(options.frameSize, Size(1024, 768));
  EXPECT_EQ(options.build.platform, Platform::Android);
  EXPECT_EQ(options.seed, 7u);
  for (const char* bad : {"--size=1024", "--size=0x0", "--platform=9", "--seed=x", "--frob", "--data"}) {
    // The result 2 marks a refusal, where a good line gives nullopt.
    EXPECT_EQ(parse({bad}), 2) << bad;
  }
}

using DesktopInputTest = EngineTest;

TEST_F(DesktopInputTest, TheMouseIsAFingerAndLosingFocusLetsGoOfEverything) {
  const GlWindow window(GlWindow::Kind::Offscreen, "test", {580, 320});
  DesktopInput input(director, window);
  std::vector<std::string> heard;
  scene().onTouch({.began =
                       [&](const Touch& touch) {
                         heard.push_back(fmt::format("{} {}", touch.position.x, touch.position.y));
                         return TouchClaim::Claim;
                       },
                   .ended = [&](const Touch&) { heard.push_back("ended"); },
                   .cancelled = [&](const Touch&) { heard.push_back("cancelled"); }});
  director.keyboard().key.connect(
      *this, [&](std::string_view key, bool down) { heard.push_back(fmt::format("{} {}", key, down)); });

  // The numbers fit a 960x640 picture shown at half size in the middle of the window, with bars of
  // 50 at the sides: x is (150 - 50) * 2 = 200, and y, counted from the bottom, is (320 - 20) * 2
  // = 600.
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 20}});
  input.handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_SPACE}}});
  input.releaseAll();
  // The real releases come after everything was let go, and must not be heard a second time.
  input.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  input.handle({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {SDL_SCANCODE_SPACE}}});
  EXPECT_THAT(heard, testing::ElementsAre("200 600", "space true", "cancelled", "space false"));
}

}  // namespace
}  // namespace dusk::test
