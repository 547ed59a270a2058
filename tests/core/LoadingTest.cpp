/*
 * Checks how sheets, textures and sounds are loaded and released on the way into the game, into a
 * battle and back. SheetChain is driven with a loader supplied by the test, so that stalls and
 * failures can be staged. The LoadingMgr tests run real loads frame by frame and then look at the
 * caches. LoadingPace is ticked beside such a load, since its bar follows the loader's state.
 */
#include <gmock/gmock.h>

#include <deque>

#include "core/loading/LoadingMgr.h"
#include "core/loading/LoadingPace.h"
#include "core/loading/SheetChain.h"
#include "engine/audio/Audio.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using LoadingMgr::LoadState;
using testing::ElementsAre;

constexpr const char* kSpinner = "interface/actionFile/loadingIcon";
constexpr const char* kGlint = "interface/actionFile/IndexLoading";

class Loading : public test::GameTest {
 protected:
  // The states that the running load goes through.
  std::vector<LoadState> follow() {
    std::vector<LoadState> states{LoadingMgr::getSuccess()};
    // The limit of 600 frames ends a stuck load with a wrong list instead of a hang. The
    // comparison relies on the order of the states: Back, where the return from battle ends, must
    // not come before Complete.
    for (int frame = 0; frame < 600 && states.back() < LoadState::Complete; ++frame) {
      frames(1);
      if (LoadingMgr::getSuccess() != states.back()) states.push_back(LoadingMgr::getSuccess());
    }
    return states;
  }
  static bool isLoaded(const std::string& sheet) {
    return FrameCache::getInstance().isSheetLoaded(sheet + ".plist") &&
           TextureCache::getInstance().find(sheet + ".png");
  }
  static PixelFormat formatOf(const std::string& sheet) {
    const TextureRef texture = TextureCache::getInstance().find(sheet + ".png");
    // Throwing makes the test fail with the sheet's name when there is no texture to ask.
    return texture ? texture->format() : throw std::runtime_error(sheet + " is not loaded");
  }
};

TEST_F(Loading, StalledTextureIsAskedForAgainAndAdvancesTheChainOnce) {
  std::vector<std::string> asked;
  // A completion adds the next request while it is still running. A deque leaves its elements in
  // place when it grows at the end; a vector could move the running function away.
  std::deque<std::function<void(bool)>> completions;
  int done = 0;
  const SheetChain chain(
      {{kSpinner}, {kGlint}}, [&] { ++done; },
      [&](const std::string& file, auto completion) {
        asked.push_back(file);
        completions.push_back(completion);
      });
  wait(4.1);
  EXPECT_THAT(asked, ElementsAre(asked[0], asked[0], asked[0]));
  // All three answers to the repeated request arrive late. Only one may advance the chain, so just
  // one request for the second sheet follows.
  for (const int i : {0, 1, 2}) completions[i](true);
  ASSERT_EQ(asked.size(), 4u);
  completions[3](true);
  wait(5);
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_EQ(done, 1);
}

TEST_F(Loading, FailedTextureIsPassedOverAndTriedOnceMore) {
  bool done = false;
  const SheetChain chain(
      {{"no/such/sheet"}, {kGlint, SheetEntry::Sheet, PixelFormat::RGBA4444}}, [&] { done = true; },
      [](const std::string&, auto completion) { completion(false); });
  EXPECT_TRUE(done);
  EXPECT_FALSE(chain.isLoaded(0));
  EXPECT_TRUE(chain.isLoaded(1));
  EXPECT_EQ(formatOf(kGlint), PixelFormat::RGBA4444);
}

TEST_F(Loading, NewCharacterSkipsTheHubSheets) {
  // The new character comes first, while the hub sheet is not yet loaded. His load has two states,
  // as SheetsIn is left out.
  for (const bool isNew : {true, false}) {
    const EnterGameReply reply{.IfNewUser = {isNew}};
    data().setReloadData(reply);
    data().LoadList = reply;
    LoadingMgr::createLogin();
    EXPECT_EQ(follow().size(), isNew ? 2u : 3u);
    EXPECT_EQ(LoadingMgr::getSuccess(), LoadState::Complete);
    EXPECT_EQ(isLoaded(kGlint), !isNew);
  }
}

TEST_F(Loading, TheBarWaitsAtEachCapAsksForTheSceneOnceAndEndsAtAHundred) {
  using Due = LoadingPace::Due;
  // Each state has a step per tick and a cap. At 0.5 a tick, 50 ticks would reach 25, but the bar
  // stops at 10.
  LoadingPace pace({.loadingSheets = {0.5, 10}, .sheetsIn = {1, 10}, .complete = {2, 20}, .builtStep = 3});
  for (int tick = 0; tick < 50; ++tick) EXPECT_EQ(pace.tick(), Due::Nothing);
  EXPECT_EQ(pace.percent(), 10);  // a load that is not this bar's does not move it on

  LoadingMgr::createLogin();
  pace.loaderStarted();
  int builtAt = -1;
  int finishedAt = -1;
  double last = pace.percent();
  for (int tick = 0; tick < 600 && finishedAt < 0; ++tick) {
    frames(1);
    const Due due = pace.tick();
    EXPECT_GE(pace.percent(), last);
    last = pace.percent();
    if (due == Due::Build) {
      // Fails if the scene is asked for a second time.
      EXPECT_EQ(builtAt, -1);
      EXPECT_EQ(LoadingMgr::getSuccess(), LoadState::Complete);
      EXPECT_EQ(pace.percent(), 20);
      builtAt = tick;
    }
    if (due == Due::Finish) finishedAt = tick;
  }
  ASSERT_GE(builtAt, 0);
  EXPECT_EQ(pace.percent(), 100);
  EXPECT_EQ(finishedAt - builtAt, 27);  // 80 more at 3 a tick
}

TEST_F(Loading, BattleTradesItsResourcesWithTheHub) {
  const Audio& audio = Audio::getInstance();
  // The hub's sheets have to be in first, otherwise their absence during the battle would prove
  // nothing.
  LoadingMgr::createLogin();
  follow();

  LoadingMgr::createGoBattle({.heroPathIds = {1}, .monsterPathIds = {999}});
  EXPECT_THAT(follow(), ElementsAre(LoadState::Running, LoadState::SheetsIn, LoadState::Complete));
  EXPECT_FALSE(isLoaded(kGlint));
  EXPECT_TRUE(isLoaded("resource/image/common/commonSheet"));
  EXPECT_EQ(formatOf("battle/effect/light"), PixelFormat::RGBA8888);
  EXPECT_EQ(formatOf("battle/effect/guangsu"), PixelFormat::RGBA4444);
  EXPECT_EQ(formatOf("spine/hero/1/skeleton"), PixelFormat::RGBA4444);
  // The sounds are checked after a further wait, as they may still be coming in when the load is
  // complete.
  wait(1.3);
  EXPECT_TRUE(audio.isEffectLoaded("sound/huanzidan.mp3"));
  EXPECT_FALSE(audio.isEffectLoaded("sound/newGuide/0.mp3"));

  LoadingMgr::createBattleBack();
  EXPECT_THAT(follow(), ElementsAre(LoadState::Running, LoadState::Back));
  EXPECT_TRUE(isLoaded(kGlint));
  EXPECT_FALSE(isLoaded("battle/effect/light"));
  EXPECT_FALSE(TextureCache::getInstance().find("spine/hero/1/skeleton.png"));
  EXPECT_FALSE(audio.isEffectLoaded("sound/huanzidan.mp3"));
  // The battle loads some textures in RGBA4444; the default must not stay changed for what the hub
  // loads next.
  EXPECT_EQ(TextureCache::getInstance().defaultFormat(), PixelFormat::RGBA8888);
}

}  // namespace
}  // namespace dusk
