// Cursor files: a generated animated cursor parses into its frames, hot
// spots, rates and sequence; still cursors of 32 and 1 bits; the host plays
// the steps by the clock; damaged files are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "media/CursorFile.h"
#include "platform/headless/HeadlessHost.h"
#include "testkit/CursorWriter.h"

namespace {

using platform::CursorAnimation;
using testkit::CursorImage;
using testkit::EncodeAni;
using testkit::EncodeCur;

CursorImage Image(uint32_t colour, int hotX, int hotY) {
  // 3 x 2: the top-right pixel is transparent.
  CursorImage c;
  c.width = 3;
  c.height = 2;
  c.hotX = hotX;
  c.hotY = hotY;
  c.argb = {colour, colour ^ 0x00FFFFFF, 0, colour, colour, colour};
  return c;
}

bool Parse(const std::string& bytes, CursorAnimation& out, std::string& error) {
  return ParseCursorFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

TEST(CursorFileTest, AnimatedCursorGivesItsFramesAndRates) {
  const std::vector<CursorImage> frames = {Image(0xFF102030, 0, 0), Image(0xFF405060, 1, 1), Image(0xFF708090, 2, 0)};
  CursorAnimation c;
  std::string error;
  ASSERT_TRUE(Parse(EncodeAni(frames, 10, {6, 12, 30, 6}, {0, 1, 2, 1}), c, error)) << error;
  ASSERT_EQ(c.frames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.frames[i].width, 3);
    EXPECT_EQ(c.frames[i].height, 2);
    EXPECT_EQ(c.frames[i].hotX, frames[i].hotX);
    EXPECT_EQ(c.frames[i].hotY, frames[i].hotY);
    EXPECT_EQ(c.frames[i].argb, frames[i].argb) << i;
  }
  // Rates are 1/60 s: 6 -> 100 ms.
  ASSERT_EQ(c.steps.size(), 4u);
  const uint16_t order[] = {0, 1, 2, 1};
  const uint32_t ms[] = {100, 200, 500, 100};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c.steps[i].frame, order[i]);
    EXPECT_EQ(c.steps[i].durationMs, ms[i]);
  }
  EXPECT_EQ(c.TotalMs(), 900u);
  const std::pair<int64_t, size_t> at[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {800, 3}, {900, 0}, {1000, 1}};
  for (const auto& [t, step] : at) EXPECT_EQ(c.StepAt(t), step) << t;

  // Without a sequence or rates: the frames in order at the header's rate.
  ASSERT_TRUE(Parse(EncodeAni(frames, 3), c, error)) << error;
  ASSERT_EQ(c.steps.size(), 3u);
  for (uint16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.steps[i].frame, i);
    EXPECT_EQ(c.steps[i].durationMs, 50u);
  }
}

TEST(CursorFileTest, StillCursorsOf32And1Bits) {
  CursorAnimation c;
  std::string error;
  const CursorImage image = Image(0xFF336699, 2, 1);
  ASSERT_TRUE(Parse(EncodeCur(image), c, error)) << error;
  ASSERT_EQ(c.frames.size(), 1u);
  ASSERT_EQ(c.steps.size(), 1u);
  EXPECT_EQ(c.frames[0].argb, image.argb);
  EXPECT_EQ(c.frames[0].hotX, 2);
  EXPECT_EQ(c.frames[0].hotY, 1);
  EXPECT_EQ(c.StepAt(12345), 0u);

  // One bit a pixel: black and white from the palette, transparency from
  // the mask only.
  ASSERT_TRUE(Parse(EncodeCur(image, 1), c, error)) << error;
  const std::vector<uint32_t> expected = {0xFFFFFFFF, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(c.frames[0].argb, expected);

  // A 32-bit frame without alpha takes it from the mask.
  CursorImage opaque = image;
  opaque.argb = {0x00112233, 0x00445566, 0x00000000, 0x00778899, 0x00AABBCC, 0x00DDEEFF};
  std::string bytes = EncodeCur(opaque);
  // A mask with only the top-left pixel transparent (rows bottom up: the
  // second mask row is the top one).
  bytes.replace(bytes.size() - 8, 8, std::string("\0\0\0\0\x80\0\0\0", 8));
  ASSERT_TRUE(Parse(bytes, c, error)) << error;
  const std::vector<uint32_t> masked = {0, 0xFF445566, 0xFF000000, 0xFF778899, 0xFFAABBCC, 0xFFDDEEFF};
  EXPECT_EQ(c.frames[0].argb, masked);
}

TEST(CursorFileTest, TheHostPlaysALoadedCursorByTheClock) {
  media_test::DataFolderFixture f;
  testing_support::ResetHeadlessHost();
  f.Dir().Write("cursor/Cur25_02.ani", EncodeAni({Image(0xFF000001, 0, 0), Image(0xFF000002, 0, 0)}, 6));
  CursorAnimation c;
  ASSERT_TRUE(LoadCursorFile("cursor\\Cur25_02.ani", c));
  platform::headless().SetCursorAnimation(c);
  EXPECT_EQ(platform::headless().CursorChanges(), 1);
  EXPECT_EQ(platform::headless().Cursor().frames.size(), 2u);
  EXPECT_EQ(platform::headless().CursorStepNow(), 0u);
  f.Clock().Advance(100);
  EXPECT_EQ(platform::headless().CursorStepNow(), 1u);
  f.Clock().Advance(100);
  EXPECT_EQ(platform::headless().CursorStepNow(), 0u);

  EXPECT_FALSE(LoadCursorFile("cursor\\missing.ani", c));
  EXPECT_TRUE(c.Empty());
  EXPECT_NE(f.ErrorLogText().find("missing.ani could not be read"), std::string::npos);
}

TEST(CursorFileTest, DamagedFilesAreRefused) {
  const std::vector<CursorImage> frames = {Image(0xFF102030, 0, 0)};
  const std::string good = EncodeAni(frames, 6);
  std::string png = EncodeCur(frames[0]);
  png.replace(22, 4, "\x89PNG");
  std::string wide = EncodeCur(frames[0]);
  wide[26] = static_cast<char>(0x01);  // width 257
  wide[27] = static_cast<char>(0x01);
  std::string noHeader = good;
  noHeader.replace(noHeader.find("anih"), 4, "xxxx");
  struct Case {
    std::string bytes;
    const char* error;
  } cases[] = {
      {EncodeAni(frames, 6, {}, {0, 1}), "names frame 1 of 1"},
      {noHeader, "without its header"},
      {good.substr(0, good.size() - 30), ""},
      {png, "PNG"},
      {wide, "unsupported cursor bitmap"},
      {EncodeCur(frames[0]).substr(0, 40), "outside the file"},
      {EncodeCur(frames[0]).substr(0, 10), "directory cut short"},
      {std::string("RIFF\x04\0\0\0ACON", 12), "without its header"},
      {std::string("\0\0\x02\0\0\0", 6), "not a cursor"},
      {"", "not a cursor"},
  };
  for (const Case& c : cases) {
    CursorAnimation out;
    std::string error;
    EXPECT_FALSE(Parse(c.bytes, out, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(out.Empty());
  }
}

}  // namespace
