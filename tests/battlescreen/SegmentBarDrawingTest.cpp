// The segment bars of the battle field drawn: how long a bar is for a value
// and a maximum, and which pieces of the bar sheets each kind draws where.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/SegmentBar.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "support/RecordingSink.h"
#include "world/map/TMapDrawSink.h"

namespace segment_bar_drawing_test {

using character_test::RecordingSink;
using character_test::TDrawCall;

class SegmentBarDrawingTest : public battle_screen_test::BattleScreenWorld {
 protected:
  SegmentBarDrawingTest() {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg",
                                   {{"Chip2", 840, 20, 0x1111, {}}, {"Bar1", 46, 19, 0x2222, {}}}));
    LoadBattlePictures();
  }
  ~SegmentBarDrawingTest() override { FreeBattlePictures(); }

  static const void* Sheet(int32_t slot) { return BattlePicture(slot)->picture.get(); }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(SegmentBarDrawingTest, EachKindDrawsItsPiecesAsLongAsTheValueAsks) {
  struct TPiece {
    int32_t slot;
    TRect source;
    int32_t x, y;
  };
  struct TCase {
    int32_t maximum, kind, value;
    std::vector<TPiece> pieces;
  };
  // The point is (300, 400) throughout.
  const std::vector<TCase> cases = {
      {35, 0, 20, {{kSlotChip2, {799, 11, 819, 14}, 282, 284}}},
      {350, 0, 200, {{kSlotChip2, {799, 11, 819, 14}, 282, 284}}},   // 200 / 10
      {3500, 1, 9999, {{kSlotChip2, {799, 15, 834, 18}, 282, 288}}},  // at most 35
      {70, 1, 10, {{kSlotChip2, {799, 15, 804, 18}, 282, 288}}},      // 10 / 2
      {52, 1, 10, {{kSlotChip2, {799, 15, 809, 18}, 282, 288}}},      // 52 / 35 rounds to 1
      {35, 2, 12, {{kSlotBar1, {0, 9, 46, 19}, 278, 285}, {kSlotBar1, {5, 0, 18, 6}, 283, 287}}},
      {35, 2, 0, {{kSlotBar1, {0, 9, 46, 19}, 278, 285}, {kSlotBar1, {5, 0, 6, 6}, 283, 287}}},
      {35, 2, -8, {{kSlotBar1, {0, 9, 46, 19}, 278, 285}, {kSlotBar1, {5, 0, 6, 6}, 283, 287}}},
      // Any other kind draws the framed bar.
      {35, 3, 20, {{kSlotBar1, {0, 9, 46, 19}, 278, 285}, {kSlotBar1, {5, 0, 26, 6}, 283, 287}}},
  };
  for (const TCase& c : cases) {
    sink.Clear();
    DrawSegmentBar(c.maximum, static_cast<uint8_t>(c.kind), c.value, 400, 300);
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    const std::string which = std::to_string(c.maximum) + " " + std::to_string(c.kind) + " " + std::to_string(c.value);
    ASSERT_EQ(keyed.size(), c.pieces.size()) << which;
    for (size_t i = 0; i < keyed.size(); ++i) {
      EXPECT_EQ(keyed[i].Sheet, Sheet(c.pieces[i].slot)) << which;
      EXPECT_EQ(keyed[i].Source, c.pieces[i].source) << which;
      EXPECT_EQ(keyed[i].X, c.pieces[i].x) << which;
      EXPECT_EQ(keyed[i].Y, c.pieces[i].y) << which;
    }
  }
}

TEST_F(SegmentBarDrawingTest, AnEmptyBarOfKindsZeroAndOneDrawsNothing) {
  DrawSegmentBar(35, 0, 0, 400, 300);
  DrawSegmentBar(35, 1, -5, 400, 300);
  EXPECT_TRUE(sink.calls.empty());
}

}  // namespace segment_bar_drawing_test
