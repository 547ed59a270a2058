/*
 * Tests figures moved by bones, using a small puppet whose data, atlas and picture the fixture
 * writes to files before each test. Poses are checked without drawing, by asking where the bone
 * "tip" is; skins, images and sheets are checked by the colours of drawn pixels. Ends of
 * animations are collected in a list through the figure's signal, and failed lookups through
 * takeMissing().
 */
#include <fmt/core.h>

#include "engine/skeleton/SkeletonNode.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum SkeletonData::Channel;

// Compares by distance, with room for the rounding of sampled times and rotations.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.1f; }

// An arm on a shoulder 20 above the feet, with its tip 10 ahead. The arm is red; the skin adds a hat.
SkeletonData puppet() {
  // Bones, attachments and slots refer to each other by index, so their order matters. Each bone
  // is placed relative to its parent: the arm at (0, 20) and the tip 10 further put the tip at
  // (10, 20) at rest.
  constexpr int kArm = 1;
  SkeletonData data;
  data.bounds = {-10, 0, 20, 40};
  data.bones = {{"root"}, {"arm", 0, {0, 20}}, {"tip", kArm, {10, 0}}};
  data.attachments = {{"sleeve", "", {0, -5, 10, 10}}, {"hat", "party", {-5, 30, 10, 10}}};
  data.slots = {{kArm, 0}, {0, 1}};
  // After the name come the length in seconds, whether the animation adds to the tracks below, and
  // whether it holds its last pose. Key values are offsets from the rest pose, so walk carries the
  // tip from x 10 to x 70.
  data.animations = {{"walk", 1, false, false, {{X, kArm, {{0, 0}, {1, 60}}}}},
                     {"duck", 0.5f, false, false, {{Y, kArm, {{0, -10}}}}},
                     {"punch", 0.5f, false, false, {{X, kArm, {{0, 100}}}}},
                     {"recoil", 0.5f, true, false, {{X, kArm, {{0, -5}}}}},
                     {"stow", 0.5f, false, true, {{Rotation, kArm, {{0, 0}, {0.5f, 90}}}}}};
  return data;
}

class SkeletonTest : public DrawingTest {
 protected:
  SkeletonTest() {
    writeAsset("s.json", puppet().serialize());
    writeAsset("s.atlas", "s.png\nsleeve 0 0 4 4\nhat 0 0 4 4\n");
    writeImage("s.png", Pixels(4, 4, {255, 0, 0, 255}));
    figure = &add();
    // Notes the track before the name, so that "0duck" is the end of duck on track 0.
    figure->animationEnded.connect(
        *this, [this](int track, const std::string& name) { ended.push_back(std::to_string(track) + name); });
  }

  SkeletonNode& add(float scale = 1) {
    return scene().add<SkeletonNode>(SkeletonData::load("s.json", "s.atlas", scale));
  }
  Vec2 tip() const { return figure->bonePosition("tip"); }

  SkeletonNode* figure = nullptr;
  std::vector<std::string> ended;
};

TEST_F(SkeletonTest, BonesFollowAnimationExtraRotationAndLoadScaleWithoutDrawing) {
  figure->setScaleX(-1);
  figure->setAnimation(0, "walk", true);
  // Half a round into the second one, walk has moved the arm by 30, so the tip is at 40. Mirroring
  // does not show in this, as bone positions are given in the figure's own space.
  wait(1.5);
  EXPECT_THAT(tip(), IsAt(40, 20));
  // Bones turn counterclockwise, unlike nodes: from the arm at (30, 20) the tip now points up to
  // (30, 30). Calling it without an angle takes the extra rotation back.
  figure->setBoneRotation("arm", 90);
  EXPECT_THAT(tip(), IsAt(30, 30));
  figure->setBoneRotation("arm");
  EXPECT_THAT(tip(), IsAt(40, 20));
  EXPECT_EQ(figure->localBounds(), Rect(-10, 0, 20, 40));
  // A repeating animation does not report the end of a round.
  EXPECT_THAT(ended, IsEmpty());

  SkeletonNode& half = add(0.5f);
  half.setAnimation(0, "punch", false);
  // The scale covers offsets and keys alike: (100 + 10) / 2 = 55 and 20 / 2 = 10.
  EXPECT_THAT(half.bonePosition("tip"), IsAt(55, 10));
  // Loading the same files at the same scale gives the same data object, so figures must not
  // change it for themselves.
  EXPECT_EQ(&add().data(), &figure->data());
}

TEST_F(SkeletonTest, HigherTracksCoverOrAddAndLetGoUnlessTheyHold) {
  figure->setAnimation(0, "duck", false);
  figure->setAnimation(1, "punch", false);
  figure->setAnimation(2, "recoil", false);
  // Duck lowers the arm by 10, punch moves it by 100 and recoil takes 5 off that, adding to punch
  // where another animation would replace it: 10 + 100 - 5 = 105.
  EXPECT_THAT(tip(), IsAt(105, 10));
  figure->setAnimation(3, "stow", false);
  wait(1);
  // Punch and recoil have let go, so x is back at 0. Duck, on the lowest track, still keeps the
  // arm at y 10, and stow holds it turned by 90, which puts the tip 10 above that.
  EXPECT_THAT(tip(), IsAt(0, 20));
  EXPECT_THAT(ended, ElementsAre("0duck", "1punch", "2recoil", "3stow"));
  figure->clearTracks();
  EXPECT_THAT(tip(), IsAt(10, 20));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheRoundAndIsDroppedBySettingAnother) {
  figure->setAnimation(0, "walk", true);
  wait(1.25);
  // Walk is a quarter into its second round, which ends at 2 seconds. The waits below look at 1.95
  // and at 2.05, on either side of the change.
  figure->addAnimation(0, "punch", false);
  figure->addAnimation(0, "duck", true);
  wait(0.7);
  EXPECT_EQ(figure->currentAnimation(0), "walk");
  wait(0.1);
  EXPECT_EQ(figure->currentAnimation(0), "punch");
  // Cuts punch short, which still counts as its end, and drops the duck queued behind it; that
  // duck never shows in the list.
  figure->setAnimation(0, "stow", false);
  wait(1);
  EXPECT_THAT(ended, ElementsAre("0walk", "0punch", "0stow"));
  // Stow has run out by now, so there is nothing to wait for and duck starts at once.
  figure->addAnimation(0, "duck", true);
  EXPECT_EQ(figure->currentAnimation(0), "duck");
}

TEST_F(SkeletonTest, ACrossFadeBlendsChannelsThatOnlyOneSideHas) {
  figure->setMix("punch", "duck", 0.2f);
  figure->setAnimation(0, "punch", true);
  figure->setAnimation(0, "duck", true);
  wait(0.1);
  // Halfway through the fade each side counts half: 100 / 2 + 10 = 60 across, and 20 - 10 / 2 = 15
  // up. A channel that one side lacks is blended with the rest pose.
  EXPECT_THAT(tip(), IsAt(60, 15));
  // The mix was set for punch to duck only, so the way back is a cut.
  figure->setAnimation(0, "punch", true);
  EXPECT_THAT(tip(), IsAt(110, 20));
}

TEST_F(SkeletonTest, AnEndListenerMayRemoveTheFigure) {
  // Both animations last half a second and end together. The first report removes the figure, so
  // the listener holds a handle, which is empty if it is called for the other track.
  figure->animationEnded.connect(*this, [self = Handle(figure)](int, const std::string&) {
    if (self) self->removeFromParent();
  });
  figure->setAnimation(0, "duck", false);
  figure->setAnimation(1, "punch", false);
  wait(1);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(SkeletonTest, SkinsSwapsAndMirroringShowInOneFigureOnly) {
  writeImage("blue.png", Pixels(8, 8, {0, 0, 255, 255}));
  add().setPosition(50, 0);
  figure->setPosition(150, 0);
  figure->setScaleX(-1);
  figure->setSkin("party");
  figure->setAttachmentImage("sleeve", "blue.png");
  draw();
  // The plain figure's sleeve covers x 50 to 60 and y 15 to 25, and it wears no hat. The mirrored
  // one's sleeve covers x 140 to 150 instead, hence nothing at 155.
  EXPECT_THAT(colorAt({55, 20}), isColor(0xff0000));
  EXPECT_THAT(colorAt({50, 35}), isColor(0));
  EXPECT_THAT(colorAt({145, 20}), isColor(0x0000ff));
  EXPECT_THAT(colorAt({155, 20}), isColor(0));
  EXPECT_THAT(colorAt({150, 35}), isColor(0xff0000));
}

// A figure keeps what it wears apart from what it always shows, each on a picture of its own.
TEST_F(SkeletonTest, AnAtlasMayLayItsAttachmentsOnSeveralPictures) {
  writeImage("blue.png", Pixels(8, 8, {0, 0, 255, 255}));
  // A line with a picture's name holds for the pieces listed below it. The second atlas starts
  // with a piece before any picture, and the whole load fails for it.
  writeAsset("two.atlas", "s.png\nsleeve 0 0 4 4\nblue.png\nhat 0 0 8 8\n");
  writeAsset("late.atlas", "sleeve 0 0 4 4\ns.png\nhat 0 0 4 4\n");
  SkeletonNode& dressed = scene().add<SkeletonNode>(SkeletonData::load("s.json", "two.atlas"));
  dressed.setPosition(50, 0);
  dressed.setSkin("party");
  draw();
  EXPECT_THAT(colorAt({55, 20}), isColor(0xff0000));
  EXPECT_THAT(colorAt({50, 35}), isColor(0x0000ff));
  EXPECT_THAT(takeMissing(), IsEmpty());

  EXPECT_EQ(SkeletonData::load("s.json", "late.atlas"), nullptr);
  frames(1);
  EXPECT_THAT(takeMissing(), ElementsAre("late.atlas"));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("late.atlas")));
}

// A crowd of monsters of several kinds stands in each other's way, and each kind has a sheet larger than an
// icon: their pieces are drawn from one texture, in the crowd's order, each showing its own sheet.
TEST_F(SkeletonTest, ACrowdOfFiguresOfSeveralSheetsIsDrawnInOneCall) {
  constexpr int kSheets = 4;
  constexpr int kSheet = 300;
  constexpr std::array<std::uint32_t, kSheets> kColors{0xff0000, 0x00ff00, 0x0000ff, 0xffff00};
  // Also removes the fixture's own figure, whose pointer must not be used from here on.
  scene().removeAllChildren();
  for (int i = 0; i < kSheets; ++i) {
    const std::string name = "kind" + std::to_string(i);
    const Color color = Color::hex(kColors[i]);
    writeImage(name + ".png", Pixels(kSheet, kSheet, {color.r, color.g, color.b, 255}));
    writeAsset(name + ".atlas", fmt::format("{}.png\nsleeve 0 0 {} {}\nhat 0 0 4 4\n", name, kSheet, kSheet));
  }
  constexpr int kCrowd = 12;
  for (int i = 0; i < kCrowd; ++i) {
    const std::string atlas = "kind" + std::to_string(i % kSheets) + ".atlas";
    scene().add<SkeletonNode>(SkeletonData::load("s.json", atlas)).setPosition(5.f * i, 0);
  }
  EXPECT_EQ(draw().drawCalls, 1);
  // Sleeves are 10 wide and stand 5 apart, so each shows only its left half beside the next.
  // Figure 1 covers 5 to 15 and is read at 7.5, where figure 0 lies beneath it: drawing sheet by
  // sheet would give wrong colours.
  for (int i = 0; i < kCrowd; ++i) EXPECT_THAT(colorAt({5.f * i + 2.5f, 20}), isColor(kColors[i % kSheets]));
}

TEST_F(SkeletonTest, WhatIsMissingIsReportedAndChangesNothing) {
  figure->setAnimation(0, "walk", true);
  figure->setAnimation(0, "", true);
  figure->setAnimation(0, "fly", true);
  figure->setBoneRotation("wing", 10);
  EXPECT_EQ(figure->currentAnimation(0), "walk");
  EXPECT_THAT(takeMissing(), ElementsAre("s.json: animation fly", "s.json: bone wing"));

  // The load gives null, and the node must bear that: it has no pose, draws nothing, and reports
  // only the file, not the animation asked of it.
  auto& nobody = scene().add<SkeletonNode>(SkeletonData::load("no.json", "s.atlas"));
  nobody.setAnimation(0, "walk", true);
  EXPECT_THAT(nobody.bonePosition("tip"), IsAt(0, 0));
  draw();
  EXPECT_THAT(takeMissing(), ElementsAre("no.json"));
}

// It is done without, as a missing one is, and the trap hears of it by its name.
TEST_F(SkeletonTest, AMalformedFileGivesNothingAndIsReportedByItsName) {
  // Each breaks one rule of the puppet's data: a parent comes before its child, indices stay below
  // the counts of two attachments and three bones, and a timeline has keys.
  const std::function<void(SkeletonData&)> faults[] = {
      [](auto& data) { data.bones[1].parent = 2; }, [](auto& data) { data.slots[0].attachment = 2; },
      [](auto& data) { data.animations[0].timelines[0].target = 3; },
      [](auto& data) { data.animations[0].timelines[0].keys.clear(); },
      [](auto& data) { data.animations[0].timelines[0].channel = Attachment; }};
  for (const auto& spoil : faults) {
    SkeletonData data = puppet();
    spoil(data);
    // Every round uses the same name, so a failed load must not be remembered: each has to report
    // anew.
    writeAsset("bad.json", data.serialize());
    EXPECT_EQ(SkeletonData::load("bad.json", "s.atlas"), nullptr);
    frames(1);
    EXPECT_THAT(takeMissing(), testing::ElementsAre("bad.json"));
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::StartsWith("bad.json: ")));
  }
}

}  // namespace
}  // namespace dusk::test
