// The date codec of the message buffers, the line stepper and the
// scrolling tile cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "core/ByteCodecs.h"
#include "core/ProtocolError.h"
#include "core/Tqo_CacheArray.h"
#include "support/TestSupport.h"

using testing_support::Bytes;
using testing_support::ToHex;

TEST(ByteCodecs, NumbersInByteStrings) {
  const std::string d = DoubleToBytes(-2.5);
  EXPECT_EQ(d.size(), 8u);
  EXPECT_EQ(BytesToDouble(d + "tail"), -2.5);
  EXPECT_THROW(BytesToDouble(d.substr(0, 7)), TProtocolError);

  EXPECT_EQ(PeekInt32(Bytes({0xFE, 0xFF, 0xFF, 0xFF})), -2);
}

TEST(ByteCodecs, StepAlongLineFollowsTheMajorAxisAndNeverDividesByZero) {
  struct Case {
    int32_t x1, y1, x2, y2, sx, sy, n;
    TLinePoint expected;
  } cases[] = {
      {0, 0, 60, 30, 6, 0, 1, {6, 3}},
      {0, 0, 60, 30, 6, 0, 10, {60, 30}},
      {100, 100, 40, 70, -6, 0, 3, {82, 91}},
      {0, 0, 30, 60, 0, 6, 2, {6, 12}},
      {10, 10, 0, -50, 0, -6, 1, {9, 4}},   // x = 10 + (-10) * (-6) / (-60): truncated toward zero
      {0, 0, 7, 0, 0, 0, 1, {0, 0}},        // zero steps move nothing
      {5, 9, 5, 40, 6, 0, 3, {5, 9}},       // x-major without extent along x: the start
      {5, 9, 50, 9, 0, -6, 3, {5, 9}},      // y-major without extent along y: the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " step " << c.sx << ","
                                    << c.sy << " x" << c.n);
    TLinePoint p = StepAlongLine(c.x1, c.y1, c.x2, c.y2, c.sx, c.sy, c.n);
    EXPECT_EQ(p.X, c.expected.X);
    EXPECT_EQ(p.Y, c.expected.Y);
  }
}

namespace {

struct Tile : Tqo_CahPic {
  explicit Tile(int id) : Id(id) {}
  int Id;
};

// A window whose cell (x, y) holds tile x * 100 + y, state 1, key 7 and
// flags 1.
struct CacheWindow {
  CacheWindow(int32_t columns, int32_t rows) {
    cache.SetSize(columns, rows);
    for (int32_t x = 0; x < columns; ++x)
      for (int32_t y = 0; y < rows; ++y) {
        tiles.emplace_back(x * 100 + y);
      }
    size_t i = 0;
    for (int32_t x = 0; x < columns; ++x)
      for (int32_t y = 0; y < rows; ++y) {
        Tile& t = tiles[i++];
        t.Key = 7;
        SetCahPicFlags(t, 1);
        cache.SetCellObject(x, y, &t);
        cache.SetCellState(x, y, 1);
      }
  }
  int TileAt(int32_t x, int32_t y) const { return static_cast<const Tile*>(cache.GetCell(x, y).Picture)->Id; }
  Tqo_CacheArray cache;
  std::vector<Tile> tiles;
};

}  // namespace

TEST(CacheArray, ScrollingOneColumnKeepsTheRestAndReusesTheColumnThatLeft) {
  CacheWindow w(20, 15);
  w.cache.Reset(40, 10);
  for (int32_t x = 0; x < 20; ++x)
    for (int32_t y = 0; y < 15; ++y) w.cache.SetCellState(x, y, 1);
  w.cache.ScrollTo(41, 10);
  EXPECT_EQ(w.cache.OriginX, 41);
  EXPECT_EQ(w.cache.OriginY, 10);
  for (int32_t y = 0; y < 15; ++y) {
    SCOPED_TRACE(y);
    for (int32_t x = 0; x < 19; ++x) {
      EXPECT_EQ(w.TileAt(x, y), (x + 1) * 100 + y);
      EXPECT_EQ(w.cache.GetCell(x, y).State, 1);
    }
    // The new last column holds the 15 pictures of the column that left.
    EXPECT_EQ(w.TileAt(19, y), 0 * 100 + y);
    EXPECT_EQ(w.cache.GetCell(19, y).State, 0);
    EXPECT_EQ(w.cache.GetCell(19, y).Picture->Key, 7);  // ScrollTo keeps what the picture held
  }
}

TEST(CacheArray, EveryScrollKeepsTheVisibleCellsAndMarksOnlyTheUncovered) {
  struct Case {
    int32_t dx, dy;
  } cases[] = {{-1, 0}, {0, 1}, {0, -2}, {2, 3}, {-4, -1}, {3, -3}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    for (bool reload : {false, true}) {
      CacheWindow w(6, 5);
      w.cache.Reset(100, 200);
      for (int32_t x = 0; x < 6; ++x)
        for (int32_t y = 0; y < 5; ++y) w.cache.SetCellState(x, y, 1);
      if (reload) w.cache.ScrollToReload(100 + c.dx, 200 + c.dy);
      else w.cache.ScrollTo(100 + c.dx, 200 + c.dy);
      std::vector<int> seen;
      for (int32_t x = 0; x < 6; ++x)
        for (int32_t y = 0; y < 5; ++y) {
          const TCacheCell& cell = w.cache.GetCell(x, y);
          seen.push_back(w.TileAt(x, y));
          const bool kept = x + c.dx >= 0 && x + c.dx < 6 && y + c.dy >= 0 && y + c.dy < 5;
          if (kept) {
            EXPECT_EQ(w.TileAt(x, y), (x + c.dx) * 100 + (y + c.dy));
            EXPECT_EQ(cell.State, 1);
            EXPECT_EQ(cell.Picture->Key, 7);
          } else {
            EXPECT_EQ(cell.State, 0);
            EXPECT_EQ(cell.Picture->Key, reload ? 0 : 7);
            EXPECT_EQ(cell.Picture->LayerFlags[2], reload ? 0 : 1);
          }
        }
      // No picture is lost or doubled.
      std::sort(seen.begin(), seen.end());
      EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
      EXPECT_EQ(seen.size(), 30u);
    }
  }
}

TEST(CacheArray, AScrollOfAWholeWindowReloadsEverything) {
  CacheWindow w(4, 3);
  w.cache.ScrollTo(4, 0);
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 0; y < 3; ++y) {
      EXPECT_EQ(w.cache.GetCell(x, y).State, 0);
      EXPECT_EQ(w.TileAt(x, y), x * 100 + y);  // nothing moved
      EXPECT_EQ(w.cache.GetCell(x, y).Picture->Key, 7);
    }
  w.cache.SetCellState(1, 1, 1);
  w.cache.ScrollToReload(4, -3);
  EXPECT_EQ(w.cache.OriginY, -3);
  EXPECT_EQ(w.cache.GetCell(1, 1).State, 0);
  EXPECT_EQ(w.cache.GetCell(1, 1).Picture->Key, 0);
  EXPECT_EQ(w.cache.GetCell(1, 1).Picture->LayerFlags, (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST(CacheArray, SizesAndIndexesOutsideTheWindowAreRefused) {
  Tqo_CacheArray cache;
  EXPECT_THROW(cache.SetSize(2, 10), std::invalid_argument);
  EXPECT_THROW(cache.SetSize(10, 2), std::invalid_argument);
  EXPECT_EQ(cache.Columns, 0);
  cache.SetSize(3, 4);
  EXPECT_EQ(cache.GetCell(2, 3).Picture, nullptr);
  EXPECT_THROW(cache.GetCell(3, 0), std::out_of_range);
  EXPECT_THROW(cache.SetCellState(0, 4, 1), std::out_of_range);
  EXPECT_THROW(cache.SetCellObject(-1, 0, nullptr), std::out_of_range);
  Tile a(1), b(2);
  cache.SetCellObject(0, 0, &a);
  cache.SetCellState(0, 0, 9);
  cache.SetCellObject(2, 3, &b);
  cache.SetCellState(2, 3, 9);
  b.Key = 5;
  cache.ResetKeep(1, 1);
  EXPECT_EQ(b.Key, 0);
  EXPECT_EQ(cache.GetCell(2, 3).State, 0);
}
