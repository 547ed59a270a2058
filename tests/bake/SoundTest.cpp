/*
 * Checks the effects and tunes in the content directory by decoding them and measuring their
 * samples, and checks the score player by having it render short tunes written in the test. The
 * measurements go through decode and peakOf, while the last test calls playScore directly and
 * needs no sound file.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include "bake/sound/Score.h"
#include "core/audio/MusicConfig.h"
#include "support/TempDir.h"

namespace dusk::bake {
namespace {

// Sizes count one sample per frame, so the files must be mono. A file that cannot be opened comes
// back empty, since info starts at zero and nothing is read; its peak of 0 then fails the callers'
// lower limits.
Samples decode(const std::string& name) {
  SF_INFO info{};
  SNDFILE* file = sf_open((test::contentDir() / "res" / name).c_str(), SFM_READ, &info);
  Samples sound(static_cast<std::size_t>(info.frames));
  sound.resize(static_cast<std::size_t>(sf_read_float(file, sound.data(), info.frames)));
  if (file) sf_close(file);
  return sound;
}

float peakOf(std::span<const float> sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Sound, EveryEffectIsAudibleShortAndUnclippedAndFainterFromAfar) {
  std::vector<std::string> names = MusicConfig::allSounds();
  names.insert(names.end(), MusicConfig::NewGuideMusic.begin(), MusicConfig::NewGuideMusic.end());
  for (const std::string& name : names) {
    const Samples sound = decode(name);
    EXPECT_THAT(peakOf(sound), testing::AllOf(testing::Gt(0.04), testing::Lt(0.9))) << name;
    EXPECT_LT(sound.size(), samplesIn(3)) << name;
  }
  const auto rifle = [](MusicConfig::Range range) {
    return peakOf(decode(*MusicConfig::Sound(SoundId::Rifle, range)));
  };
  EXPECT_GT(rifle(MusicConfig::Range::Near), rifle(MusicConfig::Range::Middle));
  EXPECT_GT(rifle(MusicConfig::Range::Middle), rifle(MusicConfig::Range::Far));
}

TEST(Sound, TunesAreLongAndLoopWithoutAGapOrAClick) {
  for (const MusicId id : {MusicId::Login, MusicId::Hub, MusicId::Battle}) {
    const Samples tune = decode(MusicConfig::Music(id));
    // This has to stop the test, because the spans and the front and back below need a tune at
    // least that long.
    ASSERT_GE(tune.size(), samplesIn(30));
    EXPECT_LT(peakOf(tune), 0.95);
    // Sound within the first and last 10 ms means no silence at the seam, and end samples that
    // nearly meet mean no jump when the tune starts over.
    EXPECT_GT(peakOf(std::span(tune).first(samplesIn(0.01))), 0.02);
    EXPECT_GT(peakOf(std::span(tune).last(samplesIn(0.01))), 0.02);
    EXPECT_NEAR(tune.front(), tune.back(), 0.08);
  }
}

TEST(Sound, NotesArePlayedAtTheirPitchAndFaultsNameTheirLine) {
  const XmlSource instruments("i.xml",
                              R"(<sounds><instrument id="sine"><tone wave="sine"/></instrument></sounds>)");
  const auto play = [&](const std::string& notes) {
    const XmlSource source("t.xml", "<tune bpm='60'>\n" + notes + "</tune>");
    return playScore({source, source.root()}, instruments, 1);
  };

  const Samples sound = play("<notes on='sine'>A3:16</notes>");
  int cycles = 0;
  // Counts the upward crossings of zero during the second second of the note. A sine has one per
  // cycle, so A3 at 220 Hz gives about 220.
  for (std::size_t i = samplesIn(1); i < samplesIn(2); ++i) cycles += sound[i] < 0 && sound[i + 1] >= 0;
  EXPECT_NEAR(cycles, 220, 1);

  // The lengths 3 and 13 add up to 16 like the valid note above, yet are refused when a bar line
  // parts them.
  for (const char* faulty :
       {"<notes on='sine'>H3:16</notes>", "<notes on='sine'>A3:3 | A3:13</notes>",
        "<notes on='sine'>A3:5</notes>", "<notes on='tuba'>A3</notes>",
        "<notes on='sine' gian='1'>A3</notes>", "<notes on='sine' echo='.1 1'>A3</notes>"}) {
    EXPECT_THAT([&] { play(faulty); }, testing::ThrowsMessage<SourceError>(testing::StartsWith("t.xml:2:")))
        << faulty;
  }
}

}  // namespace
}  // namespace dusk::bake
