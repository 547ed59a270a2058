/*
 * Checks the helpers used throughout the game: node timers, the choice of sounds by distance,
 * guarded numbers, splitting text into characters and dumping tables for the log. The first three
 * tests run on the engine fixture, where time is advanced by wait() and the last sound played can
 * be asked for. The others need no engine.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioUtil.h"
#include "core/config/BattleConstants.h"
#include "core/global/DebugLog.h"
#include "core/global/Secret.h"
#include "core/global/Text.h"
#include "core/global/Timers.h"
#include "core/state/FileHelper.h"
#include "engine/audio/Audio.h"
#include "rules/protocol/wire/Value.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

using Globals = test::EngineTest;

TEST_F(Globals, NodeTimerReplacesTheNodesActionsAndTheOthersLeaveThem) {
  std::string calls;
  Node& node = scene().add();
  performWithDelay(
      node, [&] { calls += "x"; }, 0.5);
  // Removes the pending x and calls a at once, then every second. The later b is added beside it,
  // which gives a at 0, b at 0.5 and a at 1.
  StartNodeTimer(
      node, [&] { calls += "a"; }, 1);
  performWithDelay(
      node, [&] { calls += "b"; }, 0.5);
  wait(1.1);
  EXPECT_EQ(calls, "aba");

  // With the last argument true the first call waits a full second. It also replaces the timer of
  // a, which would otherwise have fired again within the 0.9 seconds.
  StartNodeTimer(
      node, [&] { calls += "c"; }, 1, true);
  wait(0.9);
  EXPECT_EQ(calls, "aba");
  wait(0.2);
  node.removeFromParent();
  // A node that has left the scene gets no timer, and the returned id says so.
  EXPECT_EQ(performWithDelay(
                node, [&] { calls += "x"; }, 0),
            ActionId::None);
  wait(2);
  EXPECT_EQ(calls, "abac");
}

TEST_F(Globals, SoundFitsItsDistanceFromTheListener) {
  Node& source = scene().add();
  const auto heardAt = [&](SoundId id, float views) {
    source.setPosition(views * ConstScreenScaleWidth(), 0);
    AudioUtil::playSoundByDis(id, &source);
    return Audio::getInstance().lastEffect();
  };
  // No listener is set yet, so even two screen widths away the sound is played.
  EXPECT_EQ(heardAt(SoundId::Sniper, 2), "sound/sound_jjq.mp3");

  AudioUtil::setListener(&scene().add());
  EXPECT_EQ(heardAt(SoundId::Rifle, 0.33f), "sound/sound_zdbq.mp3");
  EXPECT_EQ(heardAt(SoundId::Rifle, 1), "sound/sound_zdbq2.mp3");
  EXPECT_EQ(heardAt(SoundId::Rifle, 1.5f), "sound/sound_zdbq3.mp3");
  EXPECT_EQ(heardAt(SoundId::Gatling, 1.5f), "sound/sound_zdbq.mp3");
  EXPECT_EQ(heardAt(SoundId{31}, 0), "sound/sound_zdbq.mp3");

  FileHelper::setFileData([](LocalSettings& config) { config.AudioStatus = false; });
  // With sound switched off nothing new is played, so the file from before is still the last one.
  EXPECT_EQ(heardAt(SoundId::Pistol, 0), "sound/sound_zdbq.mp3");
  EXPECT_FALSE(AudioUtil::playSoundByPath("sound/click.mp3"));
}

TEST_F(Globals, EverySoundOfTheCatalogueIsBaked) {
  // The number has to be changed whenever a sound is added to the catalogue or taken out.
  EXPECT_EQ(MusicConfig::allSounds().size(), 62u);
  for (const std::string& file : MusicConfig::allSounds()) AudioUtil::preloadSound(file);
  for (const char* file : MusicConfig::NewGuideMusic) AudioUtil::preloadSound(file);
  for (const MusicId id : {MusicId::Login, MusicId::Hub, MusicId::Battle}) AudioUtil::playMusicById(id);
}

TEST(Secret, HoldsWholeNumbersAndNoticesTampering) {
  using namespace GameMgr;
  EXPECT_EQ(unSecretVal(SecretVal(7.9)), 7);
  // Rounding goes down and not towards zero. Values too large for an int stop at its maximum, and
  // a changed token reads as 0.
  EXPECT_EQ(unSecretVal(SecretVal(-0.5)), -1);
  EXPECT_EQ(unSecretVal(SecretVal(1e30)), std::numeric_limits<int>::max());
  EXPECT_EQ(unSecretVal(Secret{SecretVal(7).token + 1000}), 0);
  EXPECT_EQ(unSecretVal(Secret{}), 0);
  EXPECT_EQ(unSecretVal(std::nullopt), std::nullopt);
}

TEST(Text, SplitsByLeadByteEvenWhenDamaged) {
  // A character is 1 wide if its lead byte announces three bytes, otherwise 0.5 here. A stray byte
  // stands alone, and a character cut off at the end keeps the bytes it has.
  const std::vector<TextCharacter> expected{
      {"a", 0.5}, {"中", 1}, {"é", 0.5}, {"\x80", 0.5}, {"\xe4\xb8", 1}};
  EXPECT_EQ(comminuteText("a中é\x80\xe4\xb8"), expected);
}

TEST(DebugLog, DumpsNestedTablesWithoutTheirTokens) {
  EXPECT_EQ(dumpTable(wire::Value::parse(R"({"P":{"Token":"secret","List":["a",true]}})")),
            "{\n"
            "    ['P'] = \n"
            "    {\n"
            "        ['Token'] = '<redacted>',\n"
            "        ['List'] = \n"
            "        {\n"
            "            [1] = 'a',\n"
            "            [2] = true,\n"
            "        },\n"
            "    },\n"
            "}");
}

}  // namespace
}  // namespace dusk
