#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/PictureEncoders.h"

using media_test::DataFolderFixture;
using media_test::WriteArchive;
using testing_support::Hex;

using media_test::PixelsOf;

namespace {

// A picture with runs, lone pixels and the key colour 0.
std::vector<uint16_t> Sample(int w, int h) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<size_t>(y) * w + x] = x < 3 ? 0 : x % 7 == 0 ? 0xF800 : static_cast<uint16_t>(0x0841 * (y % 4));
  return px;
}

}  // namespace

TEST(Mem8bit, EmptyUntilLoadedThenExpandedTo16Bits) {
  Tqo_Mem8bit empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(empty.Pixels(), nullptr);
  Tqo_PlainPic target(4, 4);
  target.Fill(0x1234);
  target.Draw(0, 0, 1, empty);
  EXPECT_EQ(target.Pixel(0, 0), 0x1234);

  DataFolderFixture f;
  const auto px = Sample(300, 5);
  WriteArchive(f, "pic/a.mrg", {{"fly", testkit::EncodeMem8bit(300, 5, -12, 40, px)}});
  Tqo_MrgFile archive("pic\\a.mrg");
  auto pic = Tqo_Mem8bit::FromMrg(archive, "FLY");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->Width(), 300);
  EXPECT_EQ(pic->Height(), 5);
  EXPECT_EQ(pic->OriginX(), -12);
  EXPECT_EQ(pic->OriginY(), 40);
  EXPECT_EQ(PixelsOf(*pic), px);
  EXPECT_EQ(archive.Position(0), archive.EntrySize(0));
  EXPECT_EQ(Tqo_Mem8bit::FromMrg(archive, "absent"), nullptr);
  EXPECT_EQ(f.ErrorLogText(), "");
}

TEST(Mem8bit, FullPaletteOf256Colours) {
  std::vector<uint16_t> px(256);
  for (int i = 0; i < 256; ++i) px[i] = static_cast<uint16_t>(i * 251);
  const std::string bytes = testkit::EncodeMem8bit(16, 16, 0, 0, px);
  ASSERT_EQ(static_cast<uint8_t>(bytes[8]), 0);  // count byte 0 = 256 colours
  Tqo_Mem8bit pic;
  size_t used = 0;
  ASSERT_TRUE(pic.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used));
  EXPECT_EQ(used, bytes.size());
  EXPECT_EQ(PixelsOf(pic), px);
}

TEST(Mem8bit, PicturesFollowEachOtherInOneEntry) {
  DataFolderFixture f;
  const auto heaps = Sample(480, 54);
  const auto frames = Sample(640, 72);
  const auto second = Sample(9, 2);
  WriteArchive(f, "FightPic/FightPic.mrg",
               {{"bone", testkit::EncodePlainPic(480, 54, heaps) + testkit::EncodeMem8bit(640, 72, 80, 36, frames)},
                {"two", testkit::EncodeMem8bit(640, 72, 0, 0, frames) + testkit::EncodeMem8bit(9, 2, 1, 1, second)}});
  Tqo_MrgFile archive("FightPic\\FightPic.mrg");
  const int32_t two = archive.IndexOf("two");
  archive.Seek(two, 0);
  Tqo_Mem8bit a, b;
  ASSERT_TRUE(a.LoadFromMrg(archive, two));
  ASSERT_TRUE(b.LoadFromMrg(archive, two));
  EXPECT_EQ(PixelsOf(a), frames);
  EXPECT_EQ(PixelsOf(b), second);
  EXPECT_EQ(b.OriginX(), 1);
  // Nothing left: a third load is a damaged (empty) read.
  Tqo_Mem8bit c;
  EXPECT_FALSE(c.LoadFromMrg(archive, two));
  EXPECT_TRUE(c.Empty());

  // The bones pictures, with the light masks beside them.
  std::vector<std::pair<std::string, std::string>> masks;
  for (int i = 0; i < 8; ++i)
    masks.push_back({"m" + std::to_string(i), testkit::EncodePlainPic(2 + i, 1, std::vector<uint16_t>(2 + i, 7))});
  WriteArchive(f, "pic/mask.mrg", masks);
  EXPECT_TRUE(LoadLightMaskPictures());
  EXPECT_TRUE(LoadBonePictures());
  EXPECT_EQ(PixelsOf(*BonePicture), heaps);
  EXPECT_EQ(PixelsOf(*BoneSheet), frames);
  EXPECT_EQ(BoneSheet->OriginX(), 80);
  // Kind k: entries 2k - 2 and 2k - 1 (names sort m0..m7).
  EXPECT_EQ(LightMask(1, 0)->Width(), 2);
  EXPECT_EQ(LightMask(1, 1)->Width(), 3);
  EXPECT_EQ(LightMask(4, 1)->Width(), 9);
  EXPECT_EQ(HaloPictures[5]->Width(), 7);
  EXPECT_EQ(LightMask(0, 0), nullptr);
  EXPECT_EQ(LightMask(5, 0), nullptr);
  EXPECT_EQ(LightMask(2, 2), nullptr);
  ProgramLifetime().End();
  EXPECT_EQ(BonePicture, nullptr);
}

TEST(Mem8bit, MissingLightMasksAndBonesLeaveEmptyPictures) {
  DataFolderFixture f;
  EXPECT_FALSE(LoadLightMaskPictures());
  EXPECT_FALSE(LoadBonePictures());
  ASSERT_NE(LightMask(3, 1), nullptr);
  EXPECT_TRUE(LightMask(3, 1)->Empty());
  ASSERT_NE(BoneSheet, nullptr);
  EXPECT_TRUE(BoneSheet->Empty());
  EXPECT_NE(f.ErrorLogText().find("light mask"), std::string::npos);
  ProgramLifetime().End();
}

TEST(Mem8bit, DamagedPicturesEndAsFarAsTheyGot) {
  // 4 x 3, palette {0x1111, 0x2222}: row 0 literal, row 1 repeat, row 2 repeat.
  const std::string good = Hex("04 00 03 00 00 00 00 00 02 11 11 22 22  03 00 01 00 01  83 01  83 00");
  Tqo_Mem8bit pic;
  size_t used = 0;
  ASSERT_TRUE(pic.Decode(reinterpret_cast<const uint8_t*>(good.data()), good.size(), used));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0x1111, 0x2222, 0x1111, 0x2222, 0x2222, 0x2222, 0x2222, 0x2222,
                                                 0x1111, 0x1111, 0x1111, 0x1111}));
  struct Case {
    const char* what;
    std::string bytes;
    int width, height;     // the picture afterwards
    uint16_t lastRowPixel;  // pixel (0, 2)
  } cases[] = {
      {"cut in the last row", good.substr(0, good.size() - 1), 4, 3, 0},
      // Too few bytes left for the rows claimed: the picture ends at the
      // rows the data could hold.
      {"cut in a literal", good.substr(0, 16), 4, 1, 0},
      {"claims 9 rows, holds 3", Hex("04 00 09 00 00 00 00 00 02 11 11 22 22  03 00 01 00 01  83 01  83 00"), 4, 4,
       0x1111},
      {"run past the row's end", Hex("04 00 03 00 00 00 00 00 02 11 11 22 22  84 00 83 00 83 00"), 4, 3, 0},
      {"literal past the row's end", Hex("04 00 01 00 00 00 00 00 01 11 11  04 00 00 00 00 00"), 4, 1, 0},
      {"cut palette", Hex("04 00 03 00 00 00 00 00 02 11 11 22"), 0, 0, 0},
      {"cut header", Hex("04 00 03 00 00"), 0, 0, 0},
      {"too large", Hex("FF FF FF FF 00 00 00 00 01 00 00"), 0, 0, 0},
  };
  for (const Case& c : cases) {
    DataFolderFixture f;
    Tqo_Mem8bit p;
    EXPECT_FALSE(p.Decode(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), used)) << c.what;
    EXPECT_LE(used, c.bytes.size()) << c.what;
    EXPECT_EQ(p.Width(), c.width) << c.what;
    EXPECT_EQ(p.Height(), c.height) << c.what;
    EXPECT_EQ(p.Pixel(0, 2), c.lastRowPixel) << c.what;
    EXPECT_NE(f.ErrorLogText(), "") << c.what;
  }
  // Rows before the damage are kept.
  Tqo_Mem8bit p;
  const std::string cut = good.substr(0, good.size() - 1);
  p.Decode(reinterpret_cast<const uint8_t*>(cut.data()), cut.size(), used);
  EXPECT_EQ(p.Pixel(3, 1), 0x2222);
  // An index past the palette gives colour 0.
  const std::string wild = Hex("02 00 01 00 00 00 00 00 01 11 11  01 00 07");
  ASSERT_TRUE(p.Decode(reinterpret_cast<const uint8_t*>(wild.data()), wild.size(), used));
  EXPECT_EQ(p.Pixel(0, 0), 0x1111);
  EXPECT_EQ(p.Pixel(1, 0), 0);
}

TEST(PlainPic, RawPicturesFromArchives) {
  DataFolderFixture f;
  const auto px = Sample(31, 7);
  std::string cut = testkit::EncodePlainPic(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  cut.resize(cut.size() - 5);
  WriteArchive(f, "p.mrg",
               {{"a", testkit::EncodePlainPic(31, 7, px)}, {"b", cut}, {"c", Hex("FF FF FF FF 02 00 00 00")}});
  Tqo_MrgFile archive("p.mrg");
  Tqo_PlainPic pic;
  ASSERT_TRUE(pic.LoadFromMrg(archive, 0));
  EXPECT_EQ(PixelsOf(pic), px);
  EXPECT_EQ(f.ErrorLogText(), "");
  // Cut short: the pixels read are kept, the rest is 0.
  EXPECT_FALSE(pic.LoadFromMrg(archive, 1));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{1, 2, 3, 4, 5, 0, 0, 0}));
  EXPECT_FALSE(pic.LoadFromMrg(archive, 2));  // negative width
  EXPECT_FALSE(pic.LoadFromMrg(archive, 9));  // no entry
  EXPECT_NE(f.ErrorLogText().find("cut short"), std::string::npos);
}

TEST(PlainPic, FromBgrRowsPaddedToFourBytes) {
  Tqo_PlainPic pic(3, 2);
  pic.Fill(0xABCD);
  // Rows of 9 bytes padded to 12; the padding (0xEE) is not a pixel.
  const std::vector<uint8_t> bgr = {0,   0, 255, 0, 255, 0, 255, 0,   0,   0xEE, 0xEE, 0xEE,
                                    255, 255, 255, 8, 4, 8, 7, 3, 7, 0xEE, 0xEE, 0xEE};
  pic.LoadFromBGR24(bgr.data(), bgr.size());
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0821, 0x0000}));
  // A buffer holding one row fills one row.
  pic.Fill(0xABCD);
  pic.LoadFromBGR24(bgr.data(), 12);
  EXPECT_EQ(pic.Pixel(0, 0), 0xF800);
  EXPECT_EQ(pic.Pixel(0, 1), 0xABCD);
}

TEST(PlainPic, PixelAccessAndSharedPictures) {
  Tqo_PlainPic pic(2, 2);
  pic.SetPixel(1, 1, 9);
  pic.SetPixel(5, 5, 9);
  EXPECT_EQ(pic.Pixel(1, 1), 9);
  EXPECT_EQ(pic.Pixel(-1, 0), 0);
  EXPECT_TRUE(pic.PixelEquals(1, 1, 9));
  EXPECT_FALSE(pic.PixelEquals(0, 0, 9));
  EXPECT_TRUE(pic.PixelEquals(2, 0, 9));  // outside
  EXPECT_TRUE(pic.PixelEquals(0, -1, 1));
  pic.SetSize(0, 5);
  EXPECT_TRUE(pic.Empty());

  CreateSharedPictures();
  ASSERT_NE(WorkPicture, nullptr);
  EXPECT_EQ(WorkPicture->Width(), 800);
  EXPECT_EQ(LightMap->Height(), 600);
  EXPECT_EQ(FramePicture, WorkPicture);
  EXPECT_EQ(MapDrawPicture, WorkPicture);
  EXPECT_EQ(SecondDrawPicture, LightMap);
  ProgramLifetime().End();
  EXPECT_EQ(FramePicture, nullptr);
}
