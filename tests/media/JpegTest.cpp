#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "MediaTestSupport.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/headless/HeadlessHost.h"
#include "testkit/PictureEncoders.h"

using media_test::DataFolderFixture;
using media_test::WriteArchive;

namespace {

// Smooth colours with some detail, blue-green-red.
std::vector<uint8_t> Scene(int w, int h) {
  std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &bgr[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = static_cast<uint8_t>(((x / 8 + y / 8) % 2) * 120 + 60);
    }
  return bgr;
}

std::vector<uint8_t> DecodeAll(TIJL_JpgToBmp& jpg, const TRect& r) {
  std::vector<uint8_t> buf(TIJL_JpgToBmp::RowBytes(r.Width()) * r.Height() + 10, 0xCD);
  EXPECT_TRUE(jpg.DecodeRect(buf.data(), buf.size(), r));
  return buf;
}

// The crop of a whole decode, with 0 outside the picture and in the padding.
std::vector<uint8_t> Crop(const std::vector<uint8_t>& whole, int w, int h, const TRect& r) {
  const size_t wholeRow = TIJL_JpgToBmp::RowBytes(w), row = TIJL_JpgToBmp::RowBytes(r.Width());
  std::vector<uint8_t> out(row * r.Height() + 10, 0xCD);
  std::fill(out.begin(), out.begin() + static_cast<ptrdiff_t>(row * r.Height()), 0);
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (x >= 0 && y >= 0 && x < w && y < h)
        for (int c = 0; c < 3; ++c)
          out[(y - r.Top) * row + (x - r.Left) * 3 + c] = whole[y * wholeRow + x * 3 + c];
  return out;
}

}  // namespace

TEST(Jpeg, RectanglesEqualTheCropOfTheWholePicture) {
  DataFolderFixture f;
  const int w = 203, h = 337;  // neither a multiple of the 16-pixel blocks nor of 64
  const auto scene = Scene(w, h);
  WriteArchive(f, "Pic/SceneBG.mrg",
               {{"sub", testkit::EncodeJpeg(w, h, scene, 85)}, {"full", testkit::EncodeJpeg(w, h, scene, 85, true)}});
  Tqo_MrgFile archive("pic\\scenebg.mrg");
  for (const char* name : {"sub", "full"}) {
    TIJL_JpgToBmp jpg;
    ASSERT_TRUE(jpg.OpenEntry(archive.IndexOf(name), archive)) << name;
    EXPECT_EQ(jpg.Width(), w);
    EXPECT_EQ(jpg.Height(), h);
    const auto whole = DecodeAll(jpg, Rect(0, 0, w, h));
    // The decode is the picture (lossy, so near it).
    long error = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * 3; ++x)
        error += std::abs(whole[y * TIJL_JpgToBmp::RowBytes(w) + x] - scene[(static_cast<size_t>(y) * w) * 3 + x]);
    EXPECT_LT(error / (w * h * 3), 12) << name;  // a swapped channel would be near 100

    // Tiles as the scene background asks for them, column by column (each
    // column from the top again), then rows upward, then odd rectangles.
    std::vector<TRect> rects;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 6; ++r) rects.push_back(Rect(c * 64, r * 64, c * 64 + 64, r * 64 + 64));
    for (int r = 5; r >= 0; --r) rects.push_back(Rect(64, r * 64, 128, r * 64 + 64));
    for (TRect r : {Rect(13, 37, 90, 201), Rect(0, 0, 1, 1), Rect(202, 336, 203, 337), Rect(-20, -9, 30, 70),
                    Rect(190, 300, 260, 400), Rect(0, 100, w, 200), Rect(-5, 120, w + 5, 130),
                    Rect(300, 0, 364, 64), Rect(0, -70, 64, -6)})
      rects.push_back(r);
    for (const TRect& r : rects)
      ASSERT_EQ(DecodeAll(jpg, r), Crop(whole, w, h, r))
          << name << " rect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;

    // The 64 x 64 tiles of a background go through a plain picture.
    Tqo_PlainPic tile(64, 64);
    auto buf = DecodeAll(jpg, Rect(128, 256, 192, 320));
    tile.LoadFromBGR24(buf.data(), buf.size());
    const uint8_t* p = &whole[300 * TIJL_JpgToBmp::RowBytes(w) + 150 * 3];
    EXPECT_EQ(tile.Pixel(22, 44), static_cast<uint16_t>((p[2] >> 3) << 11 | (p[1] >> 2) << 5 | p[0] >> 3));
  }
  EXPECT_EQ(f.ErrorLogText(), "");
}

TEST(Jpeg, BuffersAndNothingOpened) {
  TIJL_JpgToBmp jpg;
  std::vector<uint8_t> buf(64, 0xCD);
  EXPECT_FALSE(jpg.IsOpen());
  EXPECT_FALSE(jpg.DecodeRect(buf.data(), buf.size(), Rect(0, 0, 2, 2)));
  EXPECT_EQ(buf, std::vector<uint8_t>(64, 0xCD));

  ASSERT_TRUE(jpg.OpenData(testkit::EncodeJpeg(5, 4, Scene(5, 4))));
  // 5 pixels: 15 bytes padded to 16; 4 rows need 64 bytes.
  EXPECT_EQ(TIJL_JpgToBmp::RowBytes(5), 16u);
  EXPECT_FALSE(jpg.DecodeRect(buf.data(), 63, Rect(0, 0, 5, 4)));
  EXPECT_EQ(buf, std::vector<uint8_t>(64, 0xCD));
  EXPECT_TRUE(jpg.DecodeRect(buf.data(), 64, Rect(0, 0, 5, 4)));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(buf[y * 16 + 15], 0) << "padding of row " << y;
  EXPECT_TRUE(jpg.DecodeRect(buf.data(), 0, Rect(3, 3, 3, 9)));  // empty: nothing to write
  EXPECT_FALSE(jpg.DecodeRect(buf.data(), buf.size(), Rect(INT32_MIN, 0, INT32_MAX, 1)));
  jpg.Close();
  EXPECT_FALSE(jpg.DecodeRect(buf.data(), buf.size(), Rect(0, 0, 2, 2)));
}

TEST(Jpeg, DamagedPicturesAreReportedNotFatal) {
  DataFolderFixture f;
  testing_support::ResetHeadlessHost();
  auto& boxes = platform::headless().MessageBoxes();

  TIJL_JpgToBmp jpg;
  EXPECT_FALSE(jpg.OpenData(std::string("\xFF\xD8\xFF\xC0\x00\x03garbage", 12)));
  EXPECT_FALSE(jpg.IsOpen());
  ASSERT_EQ(boxes.size(), 1u);
  // The library's text, then its code in parentheses.
  EXPECT_EQ(boxes[0].text.back(), ')');
  EXPECT_NE(boxes[0].text.find(" ("), std::string::npos);
  EXPECT_NE(f.ErrorLogText().find("JPEG error"), std::string::npos);

  EXPECT_FALSE(jpg.OpenData("not a jpeg at all"));
  EXPECT_FALSE(jpg.OpenData(""));

  // A picture cut after its header decodes without a crash; the library
  // fills what is missing and the warning is logged.
  std::string cut = testkit::EncodeJpeg(120, 90, Scene(120, 90));
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(jpg.OpenData(cut));
  auto buf = DecodeAll(jpg, Rect(0, 0, 120, 90));
  DecodeAll(jpg, Rect(64, 64, 128, 128));
  EXPECT_NE(f.ErrorLogText().find("JPEG warning"), std::string::npos);

  // Every byte flipped in turn: no crash, no read outside the data.
  const std::string good = testkit::EncodeJpeg(40, 30, Scene(40, 30));
  for (size_t i = 0; i < good.size(); i += 3) {
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0x5A);
    if (jpg.OpenData(bad)) {
      std::vector<uint8_t> out(TIJL_JpgToBmp::RowBytes(64) * 64);
      jpg.DecodeRect(out.data(), out.size(), Rect(16, 8, 80, 72));
      jpg.DecodeRect(out.data(), out.size(), Rect(0, 0, jpg.Width(), std::min(jpg.Height(), 64)));
    }
  }
  platform::headless().ClearMessageBoxes();

  // A missing entry opens nothing.
  WriteArchive(f, "j.mrg", {{"a", good}});
  Tqo_MrgFile archive("j.mrg");
  EXPECT_FALSE(jpg.OpenEntry(5, archive));
  EXPECT_TRUE(jpg.OpenEntry(0, archive));
  EXPECT_TRUE(jpg.OpenFile(f.File("nowhere.jpg")) == false);
}
