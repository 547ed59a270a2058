/*
 * Checks the SDL streams that a FontReader opens on a file against the same bytes held in memory.
 * Two streams of one reader are read in turn at unrelated places, to show that neither moves the
 * other, and then one is taken past its ends and outlives its reader.
 */
#include "engine/text/FontReader.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "support/TempDir.h"

namespace dusk::test {
namespace {

// Reads `count` bytes at `offset`; fewer come back at the end of the file.
std::string readAt(SDL_RWops* stream, Sint64 offset, std::size_t count) {
  std::string bytes(count, '\0');
  EXPECT_EQ(SDL_RWseek(stream, offset, RW_SEEK_SET), offset);
  bytes.resize(SDL_RWread(stream, bytes.data(), 1, count));
  return bytes;
}

// More blocks than are kept, so that the streams also read what was dropped again.
class FontReaderTest : public testing::Test {
 protected:
  FontReaderTest() {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 600'000; ++i) content.push_back(static_cast<char>(random()));
    std::ofstream(file, std::ios::binary) << content;
  }

  TempDir folder;
  std::filesystem::path file = folder.path() / "font.ttc";
  std::string content;
};

TEST_F(FontReaderTest, StreamsReadTheFileAnywhereAndEachKeepsItsPlace) {
  const FontReader reader(file);
  SDL_RWops* first = reader.open();
  SDL_RWops* second = reader.open();
  EXPECT_EQ(SDL_RWsize(first), static_cast<Sint64>(content.size()));

  // The pieces fall on and around multiples of 4096: 12 bytes from 4090 run across one to 4102,
  // and 4096 bytes from 8192 start and end on one.
  const std::pair<Sint64, std::size_t> pieces[] = {
      {0, 12}, {4090, 12}, {8192, 4096}, {100'000, 20'000}, {599'990, 10}, {4095, 1}, {300'000, 2}, {0, 2},
  };
  for (const auto& [offset, count] : pieces) {
    EXPECT_EQ(readAt(first, offset, count), content.substr(offset, count)) << offset;
    // The second stream reads the mirrored place, for {0, 12} the bytes from 599,988, so the two
    // are far apart for most pieces.
    EXPECT_EQ(readAt(second, 600'000 - offset - count, count),
              content.substr(600'000 - offset - count, count));
  }
  for (int i = 0; i < 200; ++i) {
    // Steps of 7919 blocks scatter the reads: i = 1 gives 576,225. Sint64 is needed because the
    // product passes the range of int from i = 67, and the modulus leaves room for 700 bytes
    // before the end.
    const Sint64 offset = (Sint64{i} * 7919 * 4096 + i) % 590'000;
    ASSERT_EQ(readAt(first, offset, 700), content.substr(offset, 700)) << offset;
  }

  EXPECT_EQ(readAt(first, 599'995, 10), content.substr(599'995));
  EXPECT_EQ(SDL_RWtell(first), 600'000);
  EXPECT_EQ(SDL_RWseek(first, -10, RW_SEEK_CUR), 599'990);
  EXPECT_EQ(SDL_RWseek(first, -4, RW_SEEK_END), 599'996);
  std::array<char, 8> pairs{};
  // Four bytes remain after 599,996, enough for two of the four pairs asked for.
  EXPECT_EQ(SDL_RWread(first, pairs.data(), 2, 4), 2u) << "only whole objects count";
  EXPECT_EQ(SDL_RWseek(first, -1, RW_SEEK_SET), -1);
  SDL_RWclose(first);
  SDL_RWclose(second);
}

TEST_F(FontReaderTest, AStreamOutlivesItsReaderAndAMissingFileThrows) {
  // The reader is destroyed at the end of this statement, so the stream must keep what it needs by
  // itself.
  SDL_RWops* stream = FontReader(file).open();
  EXPECT_EQ(readAt(stream, 5000, 3), content.substr(5000, 3));
  SDL_RWclose(stream);
  EXPECT_THROW(FontReader(folder.path() / "none.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace dusk::test
