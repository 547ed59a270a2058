#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

// Every pixel differs from its neighbours, so that a band out of place or a row too many shows.
Pixels pattern(int width, int height) {
  Pixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                         static_cast<std::uint8_t>(x * 7 + y * 13), static_cast<std::uint8_t>(255 - y)};
    }
  }
  return pixels;
}

TEST(PackedPixels, ComeBackWholeWhateverTheirBandsAndDamageIsReported) {
  // One band, two of unequal height, four, and none at all.
  for (const PixelSize size : {PixelSize{1, 1}, {2000, 3}, {1024, 513}, {700, 3001}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    const Pixels pixels = pattern(size.width, size.height);
    const PackedPixels packed = pack(pixels);
    const Pixels unpacked = unpack(packed);
    EXPECT_EQ(unpacked.width, size.width);
    EXPECT_EQ(unpacked.height, size.height);
    EXPECT_TRUE(unpacked.data == pixels.data);
  }

  const PackedPixels packed = pack(pattern(700, 3001));
  ASSERT_EQ(packed.bands.size(), 4u);
  PackedPixels shortOfABand = packed;
  shortOfABand.bands.pop_back();
  PackedPixels cut = packed;
  cut.bands[2].resize(cut.bands[2].size() / 2);
  PackedPixels taller = packed;
  taller.height += 1;
  for (const PackedPixels& damaged : {shortOfABand, cut, taller}) {
    EXPECT_THROW(unpack(damaged), std::runtime_error);
  }
}

// A file decodes straight into either order of the channels, which packing keeps, and pixels in either order
// write the same file.
TEST(Pixels, DecodeIntoEitherOrderAndWriteTheSameFile) {
  const TempDir folder;
  const auto file = folder.path() / "pattern.png";
  Pixels opaque = pattern(300, 200);
  for (Pixels::Rgba& pixel : opaque.data) pixel[3] = 255;  // unchanged by the alpha's rounding
  writePng(opaque, file);
  const Pixels redFirst = readPng(file);
  ASSERT_TRUE(redFirst.data == opaque.data);
  Pixels blueFirst = readPng(file, ChannelOrder::BlueFirst);
  EXPECT_EQ(blueFirst.order, ChannelOrder::BlueFirst);
  EXPECT_EQ(blueFirst.redFirst(blueFirst.at(7, 3)), redFirst.at(7, 3));
  EXPECT_EQ(blueFirst.at(7, 3)[0], redFirst.at(7, 3)[2]);

  const Pixels unpacked = unpack(pack(blueFirst));
  EXPECT_EQ(unpacked.order, ChannelOrder::BlueFirst);
  EXPECT_TRUE(unpacked.data == blueFirst.data);
  writePng(blueFirst, file);
  EXPECT_TRUE(readPng(file).data == redFirst.data);
  blueFirst.arrange(ChannelOrder::RedFirst);
  EXPECT_TRUE(blueFirst.data == redFirst.data);
}

// What the renderer asks of an image besides its pixels (where it shows nothing, where it is opaque)
// comes out the same whether the main thread decodes the file, a decoding thread does, or the pixels wait
// packed first and are unpacked on either.
TEST(Texture, KnowsItsPixelsAlikeWhereverTheyWereDecoded) {
  const TempDir folder;
  // Clear at the top, opaque in the middle, half seen at the bottom, and a clear hole in the opaque part.
  Pixels image(600, 400, {40, 80, 120, 255});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (y < 100 || (x >= 300 && x < 340 && y >= 200 && y < 230)) image.at(x, y) = {};
      if (y >= 300) image.at(x, y) = {20, 20, 20, 128};
    }
  }
  const auto file = folder.path() / "image.png";
  writePng(image, file);
  const std::vector<Rect> areas{{0, 0, 600, 400},   {10, 20, 200, 60}, {10, 150, 100, 40},
                                {290, 190, 60, 50}, {0, 310, 50, 50},  {100, 90.5f, 80, 20}};

  enum class Way { Here, Ahead, PackedThenAhead, PackedThenHere };
  struct Found {
    std::vector<Rect> shown;
    bool opaque = false;
    std::vector<bool> covered;
    Pixels pixels;
  };
  const auto find = [&](Way way) {
    Texture texture(file, {image.width, image.height}, PixelFormat::RGBA8888);
    if (way == Way::Ahead) texture.decodeAhead();
    if (way == Way::PackedThenAhead || way == Way::PackedThenHere) {
      texture.decodeAndPackAhead();
      texture.decoded().wait();
    }
    if (way == Way::PackedThenAhead) texture.decodeAhead();
    Found found{.pixels = texture.pixels()};
    const Opacity opacity = texture.takeOpacity();
    found.opaque = opacity.whole;
    for (const Rect& area : areas) {
      found.shown.push_back(texture.clearMargins().shown(area));
      found.covered.push_back(opacity.blocks.covers(area));
    }
    return found;
  };

  const Found here = find(Way::Here);
  EXPECT_FALSE(here.opaque);
  EXPECT_EQ(here.shown[1], Rect(10, 20, 0, 0)) << "clear throughout";
  EXPECT_EQ(here.covered, (std::vector<bool>{false, false, true, false, false, false}));
  for (const Way way : {Way::Ahead, Way::PackedThenAhead, Way::PackedThenHere}) {
    SCOPED_TRACE(static_cast<int>(way));
    const Found found = find(way);
    EXPECT_TRUE(found.pixels.data == here.pixels.data);
    EXPECT_EQ(found.shown, here.shown);
    EXPECT_EQ(found.opaque, here.opaque);
    EXPECT_EQ(found.covered, here.covered);
  }

  Texture opaque(file, {image.width, image.height}, PixelFormat::RGBA8888);
  writePng(Pixels(600, 400, {1, 2, 3, 255}), file);
  opaque.decodeAhead();
  opaque.pixels();
  EXPECT_TRUE(opaque.takeOpacity().whole);
}

// A screen that closes before its images are decoded lets them go: the decoding ends on its own, nothing is
// reported, and the same file loaded again is decoded afresh. One that was drawn is not decoded again.
TEST(Texture, AnImageLetGoWhileItIsDecodedEndsQuietlyAndADrawnOneIsNotDecodedAgain) {
  const TempDir folder;
  const auto file = folder.path() / "map.png";
  writePng(pattern(800, 800), file);
  for (int round = 0; round < 3; ++round) {
    auto waiting = std::make_shared<Texture>(file, PixelSize{800, 800}, PixelFormat::RGBA8888);
    round == 1 ? waiting->decodeAndPackAhead() : waiting->decodeAhead();
    if (round == 2) waiting->decodeAhead();
  }

  Texture drawn(file, {800, 800}, PixelFormat::RGBA8888);
  drawn.decodeAhead();
  const std::shared_future<void> decoding = drawn.decoded();
  drawn.decodeAhead();
  EXPECT_TRUE(drawn.pixels().data == readPng(file, Texture::kStoredOrder).data);
  EXPECT_EQ(decoding.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  drawn.dropDecoded();
  drawn.decodeAhead();
  drawn.decodeAndPackAhead();
  EXPECT_FALSE(drawn.decoded().valid()) << "a renderer has it";
}

}  // namespace
}  // namespace dusk::test
