#include <gtest/gtest.h>

#include <set>

#include "net/WireTables.h"
#include "testkit/ServerWire.h"

TEST(WireTables, OpcodeMapIsAPermutationOf1To255) {
  std::set<int> values;
  for (int c = 1; c < 256; ++c) {
    EXPECT_NE(OpcodeMap[c], 0) << c;
    values.insert(OpcodeMap[c]);
  }
  EXPECT_EQ(values.size(), 255u);
}

TEST(WireTables, MarkerCellsHoldTwoToSixBytesOfEqualLengthThatTellTheForm) {
  std::set<int> lengths;
  for (int r = 0; r < kMarkerRows; ++r) {
    for (int c = 0; c < kMarkerColumns; ++c) {
      const TFrameMarker& s = ShortMarkers[r][c];
      const TFrameMarker& l = LongMarkers[r][c];
      EXPECT_GE(s.length, 2);
      EXPECT_LE(s.length, 6);
      EXPECT_EQ(s.length, l.length) << r << "," << c;
      EXPECT_NE(s.View(), l.View()) << r << "," << c;
      lengths.insert(s.length);
    }
  }
  EXPECT_EQ(lengths, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(WireTables, DerivedMarkerPositionsStayInRangeAndReachEveryCell) {
  std::set<std::pair<int, int>> cells;
  uint32_t seed = 1;
  for (int i = 0; i < 40000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    uint8_t bytes[4] = {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8),
                        static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 24)};
    TSessionValues v = SessionValuesFromSeed(bytes);
    ASSERT_GE(v.markerRow, 0);
    ASSERT_LT(v.markerRow, kMarkerRows);
    ASSERT_GE(v.markerColumn, 0);
    ASSERT_LT(v.markerColumn, kMarkerColumns);
    cells.insert({v.markerRow, v.markerColumn});
  }
  EXPECT_EQ(cells.size(), static_cast<size_t>(kMarkerRows * kMarkerColumns));

  const uint8_t seed4[4] = {0x78, 0x56, 0x34, 0x12};
  DeriveSessionValues(seed4);
  TSessionValues v = SessionValuesFromSeed(seed4);
  EXPECT_EQ(MarkerRow, v.markerRow);
  EXPECT_EQ(MarkerColumn, v.markerColumn);
  EXPECT_EQ(SessionCheckByte, v.checkByte);
  MarkerRow = MarkerColumn = 0;
  SessionCheckByte = 0;
}

TEST(WireTables, EveryOpcodeHasAMaskValue) {
  for (int op = 0; op < 256; ++op)
    EXPECT_EQ(MaskDraw(testkit::MaskValueFor(static_cast<uint8_t>(op))), op) << op;
  // One step of s := s * 134775813 + 1, scaled to the range.
  for (uint32_t v : {0u, 1u, 255u, 4660u, 65535u}) {
    uint32_t s = v * 134775813u + 1u;
    EXPECT_EQ(MaskDraw(static_cast<uint16_t>(v)), static_cast<uint8_t>((uint64_t{s} * kMaskRange) >> 32)) << v;
  }
}
