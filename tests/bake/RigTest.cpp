/*
 * Bakes a small leg rig and checks the result by posing the baked skeleton and reading the baked
 * images back. The fixture's constructor writes the drawing and the shared rig, bakeFigure adds a
 * figure that uses them and runs the bake, and boneAt plays an animation of what came out. Heights
 * grow downwards in the sources and upwards in the results, so a foot drawn at -10 stands at 10.
 */
#include <sstream>

#include "BakeTest.h"
#include "bake/rig/Rigs.h"
#include "engine/render/Pixels.h"
#include "engine/skeleton/Pose.h"

namespace dusk::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.5f; }

class RigTest : public test::BakeTest {
 protected:
  RigTest() {
    m_kinds = {{"rigs", planRigs, "1"}};
    // The stilt runs from -20 down to 70 while the picture ends at 10; the fault about reaching
    // the edge relies on that.
    put("rigs/leg.svg", R"(<svg viewBox="-50 -100 100 110">
      <rect id="boot" x="-10" y="-20" width="20" height="20" fill="#ff0000"/>
      <rect id="stilt" y="-20" width="5" height="90"/></svg>)");
    put("rigs/leg.rig", R"(rig leg
  art leg.svg
  bone hip root 0 -50
  bone knee hip 0 -30
  bone foot knee 0 -10
  slot boot foot
  anim kick 1
    hip x 0:0 .5:20/lin
    foot y -4
)");
  }

  // Its lines begin at line 4.
  BakeReport bakeFigure(const std::string& lines) {
    put("rigs/a.rig", "use leg.rig\nfigure a : leg\n  out a\n" + lines);
    return run();
  }

  // Parses the baked skeleton anew at the given scale and returns where the bone stands at that
  // time. The animation must exist, as the pointer found is followed directly.
  Vec2 boneAt(const std::string& bone, const std::string& animation, float time, float scale = 1) const {
    const SkeletonData data = SkeletonData::parse(output("res/a/skeleton.json"), scale);
    Pose pose;
    pose.reset(data);
    pose.apply(*data.findAnimation(animation), time);
    std::vector<Transform> placed;
    pose.place(data, placed);
    return placed[data.findBone(bone).value()].origin;
  }
};

TEST_F(RigTest, AnimationsAreRetimedScaledSummedAndOverridden) {
  ASSERT_THAT(bakeFigure(R"(  loaded .5
  codes left
  clip lift_left
    hip y -7 | x 1
  anim slow_$ 2 : kick*2 lift_$
    foot y 0
  anim swing
    hip rot 0 90/in
)")
                  .errors,
              IsEmpty());
  // The .5 after "loaded" and the scale of 0.5 cancel out, so the figures are in the rig's own
  // units. At 0.25 kick has moved the hip by 10 of its 20 and raised the foot from 10 to 14.
  EXPECT_THAT(boneAt("foot", "kick", 0.25f, 0.5f), IsAt(10, 14));
  // The x is 20 from kick*2 plus 1 from lift_left. The y is the foot's 10 plus a lift of 7,
  // because the foot's own 0 replaces what kick would add.
  EXPECT_THAT(boneAt("foot", "slow_left", 0.5f, 0.5f), IsAt(21, 17));
  // A quarter of the way after half the time, and clockwise.
  EXPECT_THAT(boneAt("foot", "swing", 0.5f, 0.5f), IsAt(-15.3, 13));
  // A clip is an ingredient for other animations and is not written out as one itself.
  EXPECT_EQ(SkeletonData::parse(output("res/a/skeleton.json")).findAnimation("lift_left"), nullptr);
}

TEST_F(RigTest, ALimbKeepsItsFootPlantedAndItsLength) {
  ASSERT_THAT(bakeFigure(R"(  limb foot root 1
  stance
    hip y 4
  anim squat
    hip y 0 12
  anim hop
    hip y -30
)")
                  .errors,
              IsEmpty());
  for (const float time : {0.f, 0.4f, 1.f}) EXPECT_THAT(boneAt("foot", "squat", time), IsAt(0, 10));
  // The stance and the squat lower the hip from 50 by 4 and 12 to 34, which is 24 above the
  // planted foot. With two bones of 20 the knee lies halfway up at 22, and sideways by the root of
  // 400 - 144, which is 16.
  EXPECT_THAT(boneAt("knee", "squat", 1), IsAt(16, 22));
  // The hip is now at 50 - 4 + 30 = 76. The leg reaches no further than 40, so the foot leaves the
  // ground and hangs at 36 rather than the bones being stretched.
  EXPECT_THAT(boneAt("foot", "hop", 0), IsAt(0, 36));
}

TEST_F(RigTest, AnImageToSwapInHasItsBoxColoursAndBakedName) {
  ASSERT_THAT(bakeFigure(R"(  density 2
  colors #ff0000=#00ff00
  box boot -20 -30 40 40
  rename boot=yj
  images equip/7 boot
)")
                  .errors,
              IsEmpty());
  const Pixels image = readPng(out() / "res/equip/7/yj.png");
  // The box is 40 wide and the density 2. Its centre is also the boot's, so the middle pixel shows
  // the swapped colour.
  EXPECT_EQ(image.width, 80);
  EXPECT_EQ(image.at(40, 40), (Pixels::Rgba{0, 255, 0, 255}));

  const SkeletonData data = SkeletonData::parse(output("res/a/skeleton.json"));
  // The box is kept relative to the foot bone, which sits in its centre.
  EXPECT_EQ(data.attachments.at(data.findAttachment("images/yj").value()).box, Rect(-20, -20, 40, 40));
  // The bounds follow the drawn boot, whose top is near 20, and not the box, which reaches up to
  // 30.
  EXPECT_NEAR(data.bounds.top(), 21.5, 0.6);
}

// A figure that the game always dresses draws little from its sheet but what it cannot swap, which lies on a
// sheet of its own.
TEST_F(RigTest, ADressedFigureKeepsWhatItCanSwapOnASheetApart) {
  put("rigs/cap.svg",
      R"(<svg viewBox="-50 -100 100 110"><rect id="cap" x="-5" y="-60" width="10" height="8"/></svg>)");
  ASSERT_THAT(bakeFigure(R"(  art leg.svg cap.svg
  slot cap hip
  box boot -20 -30 40 40
  dressed
)")
                  .errors,
              IsEmpty());
  std::istringstream atlas(output("res/a/skeleton.atlas"));
  std::vector<std::string> words;
  // Just the first word of a line is kept, so the list shows which images follow which sheet
  // without depending on their places.
  for (std::string line; std::getline(atlas, line);) words.push_back(line.substr(0, line.find(' ')));
  EXPECT_THAT(words, ElementsAre("skeleton.png", "images/cap", "skeleton_worn.png", "images/boot"));
  EXPECT_LT(readPng(out() / "res/a/skeleton.png").width, readPng(out() / "res/a/skeleton_worn.png").width);
}

TEST_F(RigTest, FaultsNameTheirLineAndWriteNothing) {
  const struct {
    const char* lines;
    int line;
    const char* reason;
  } faults[] = {{"  wobble\n", 4, "unknown statement"},
                {"  bone toe sole 0 0\n", 4, "no bone is named 'sole'"},
                {"  bone toe foot 0 x\n", 4, "not a number"},
                {"  bone hip foot 0 0\n", 4, "after its parent"},
                {"  limb knee root 1\n", 4, "two bones"},
                {"  anim run : trot\n", 4, "no animation is named 'trot'"},
                {"  anim run 0\n", 4, "above 0"},
                {"  anim run\n    tail rot 5\n", 5, "no bone is named 'tail'"},
                {"  anim run\n    hip rot .5:1 .2:2\n", 5, "not in order"},
                {"  anim run\n    hip rot 2:1\n", 5, "outside the animation"},
                {"  anim run\n    hip rot 0 1/bounce\n", 5, "unknown easing"},
                {"  anim run\n    boot show sock\n", 5, "no picture 'sock'"},
                {"  images equip/7 boot\n", 4, "needs a box"},
                {"  slot hat hip\n", 2, "no element with the id 'hat'"},
                {"  slot stilt foot\n", 2, "reaches the edge"},
                {"figure b : arm\n", 4, "no rig or figure is named 'arm'"}};
  for (const auto& [lines, line, reason] : faults) {
    EXPECT_THAT(
        bakeFigure(lines).errors,
        ElementsAre(AllOf(StartsWith("rigs/a.rig:" + std::to_string(line) + ":"), HasSubstr(reason))));
    EXPECT_FALSE(exists(out() / "res/a")) << lines;
  }
}

}  // namespace
}  // namespace dusk::bake
