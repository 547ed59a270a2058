/*
 * Tests the shared Audio object with no device and with SDL's dummy driver, which plays without
 * hardware. Each test calls open() first, as the driver decides whether sounds reach SDL_mixer,
 * whose count of busy channels then serves as the evidence.
 */
#include "engine/audio/Audio.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

class AudioTest : public DrawingTest {
 protected:
  // Two seconds of 8-bit mono.
  AudioTest() {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; read as a C string it would end at the header's first
    // zero byte.
    writeAsset(
        "beep.wav",
        "RIFF\xa4\x3e\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x80\x3e\0\0"s +
            std::string(16000, '\x80'));
  }

  bool open(const char* driver) {
    // Override priority lets the hint win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return audio.openDevice();
  }

  Audio& audio = Audio::getInstance();
};

TEST_F(AudioTest, WithoutADeviceItKeepsItsStateAndStillReportsMissingFiles) {
  EXPECT_FALSE(open("none"));
  audio.playMusic("beep.wav");
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // A handle comes back even without a device; value() would throw otherwise.
  audio.stopEffect(audio.playEffect("beep.wav").value());
  EXPECT_FALSE(audio.playEffect("shot.mp3"));
  audio.playMusic("tune.mp3");
  EXPECT_THAT(takeMissing(), testing::ElementsAre("shot.mp3", "tune.mp3"));
}

TEST_F(AudioTest, AStaleHandleDoesNotStopTheEffectThatTookItsChannel) {
  ASSERT_TRUE(open("dummy"));
  const SoundHandle first = audio.playEffect("beep.wav", true).value();
  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // With the channel free again, this effect can take it, so the old handle now names a channel in
  // use by another.
  audio.playEffect("beep.wav", true);
  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);

  for (int i = 0; i < 50; ++i) audio.playEffect("beep.wav", true);
  // Fifty more requests on top of the one playing still leave four channels busy.
  EXPECT_EQ(Mix_Playing(-1), 4);
  audio.unloadEffect("beep.wav");
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace dusk::test
