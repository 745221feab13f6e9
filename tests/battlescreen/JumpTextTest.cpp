// The floating numbers and words over the fighters: where the small font
// writes each character and in which colour, which cells of the digit
// pictures the picture mode draws, and the two options that choose.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "session/Tqo_GameSet.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/PictureEncoders.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_ManManager.h"

namespace jump_text_test {

using battle_screen_test::StyledTextRecorder;
using battle_screen_test::TStyledTextCall;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kX = 300, kY = 200;

TRect Cell(int32_t row) { return TRect{0, 15 * row, 15, 15 * row + 15}; }

class JumpTextTest : public battle_screen_test::BattleScreenWorld {
 protected:
  JumpTextTest() {
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    SetOptions(true, false);
    // The digit pictures of the fourteen colours: 15 x 180 columns.
    for (size_t n = 1; n <= 14; ++n) {
      auto strip = std::make_unique<Tqo_Mem8bit>();
      const std::string data = testkit::EncodeMem8bit(15, 180, 0, 0, std::vector<uint16_t>(15 * 180, 0x1234));
      size_t used = 0;
      EXPECT_TRUE(strip->Decode(reinterpret_cast<const uint8_t*>(data.data()), data.size(), used));
      qo_Mans->FlashSheets[n] = std::move(strip);
    }
  }

  static void SetOptions(bool show, bool pictures) {
    GameSet->OptionSwitches[Tqo_GameSet::kJumpNumbersSwitch - 1] = show ? 1 : 0;
    GameSet->OptionSwitches[Tqo_GameSet::kPictureNumbersSwitch - 1] = pictures ? 1 : 0;
  }
  static const void* Strip(size_t n) { return qo_Mans->FlashSheets[n].get(); }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
  StyledTextRecorder texts;
};

TEST_F(JumpTextTest, FontModeCentresANegativeNumberAndDropsItsSign) {
  VH->DrawJumpText(kX, kY, 4, "-125", 0);
  // x + 13 - 4 x 3 = x + 1; the digits 10 pixels apart from there.
  ASSERT_EQ(texts.calls.size(), 3u);
  const std::vector<std::pair<std::string, int32_t>> expected = {{"1", kX + 11}, {"2", kX + 21}, {"5", kX + 31}};
  for (size_t i = 0; i < 3; ++i) {
    const TStyledTextCall& c = texts.calls[i];
    EXPECT_EQ(c.text, expected[i].first);
    EXPECT_EQ(c.x, expected[i].second);
    EXPECT_EQ(c.y, kY);
    EXPECT_EQ(c.style, 1);
    EXPECT_EQ(c.lineHeight, 15);
    EXPECT_EQ(c.colour, 0xF800);
  }
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(JumpTextTest, FontModePlacesEachKind) {
  struct TCase {
    int32_t colour;
    std::string text;
    int32_t kind;
    std::vector<std::pair<std::string, int32_t>> drawn;  // text and x
  };
  const std::vector<TCase> cases = {
      {3, "42", 0, {{"4", kX + 27}, {"2", kX + 37}}},  // green numbers sit 8 further right
      {9, "7", 100, {{"7", kX + 31}}},
      {5, "@5", 100, {{"-", kX + 19}, {"5", kX + 29}}},  // "@" writes the minus sign
      {4, "", 1, {{"+", kX + 26}}},
      {4, "x", 1, {{"-", kX}}},
      {13, "Miss", 2, {{"Miss", kX + 4}}},
      {4, "12", 7, {}},  // no such kind
  };
  for (const TCase& c : cases) {
    texts.Clear();
    VH->DrawJumpText(kX, kY, c.colour, c.text, c.kind);
    ASSERT_EQ(texts.calls.size(), c.drawn.size()) << c.text << " kind " << c.kind;
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      EXPECT_EQ(texts.calls[i].text, c.drawn[i].first) << c.text << " kind " << c.kind;
      EXPECT_EQ(texts.calls[i].x, c.drawn[i].second) << c.text << " kind " << c.kind;
    }
  }
}

TEST_F(JumpTextTest, FontModeColoursByColourIndex) {
  const std::vector<uint16_t> colours = {0x0000, 0x0000, 0x0000, 0x07E0, 0xF800, 0xFFE0, 0x001F, 0xF800,
                                         0xFFE0, 0x07E0, 0x001F, 0xFFFF, 0xFFFF, 0xFFFF, 0xF800};
  for (int32_t index = 0; index <= 14; ++index) {
    texts.Clear();
    VH->DrawJumpText(kX, kY, index, "Miss", 2);
    ASSERT_EQ(texts.calls.size(), 1u) << index;
    EXPECT_EQ(texts.calls[0].colour, colours[static_cast<size_t>(index)]) << index;
  }
  texts.Clear();
  VH->DrawJumpText(kX, kY, 15, "Miss", 2);
  VH->DrawJumpText(kX, kY, -1, "Miss", 2);
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(JumpTextTest, PictureModeDrawsTheCellsOfTheColoursPicture) {
  SetOptions(true, true);
  struct TCase {
    int32_t colour;
    std::string text;
    int32_t kind;
    std::vector<std::pair<TRect, int32_t>> cells;  // source and x
  };
  const std::vector<TCase> cases = {
      {4, "-125", 0, {{Cell(3), kX + 15}, {Cell(4), kX + 30}, {Cell(7), kX + 45}}},
      {6, "1@2", 100, {{Cell(3), kX + 15}, {Cell(1), kX + 30}, {Cell(4), kX + 45}}},  // "@" the minus glyph
      {3, "", 1, {{Cell(0), kX}}},
      {3, "-", 1, {{Cell(1), kX}}},
      {13, "Miss", 2, {{TRect{0, 0, 15, 180}, kX}}},
  };
  for (const TCase& c : cases) {
    sink.Clear();
    VH->DrawJumpText(kX, kY, c.colour, c.text, c.kind);
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    ASSERT_EQ(keyed.size(), c.cells.size()) << c.text;
    for (size_t i = 0; i < keyed.size(); ++i) {
      EXPECT_EQ(keyed[i].Sheet, Strip(static_cast<size_t>(c.colour))) << c.text;
      EXPECT_EQ(keyed[i].Source, c.cells[i].first) << c.text;
      EXPECT_EQ(keyed[i].X, c.cells[i].second) << c.text;
      EXPECT_EQ(keyed[i].Y, kY) << c.text;
    }
  }
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(JumpTextTest, PictureModeHasNoPictureOutsideTheFourteenColours) {
  SetOptions(true, true);
  for (int32_t index : {0, 15, -1, 1000}) {
    VH->DrawJumpText(kX, kY, index, "12", 0);
    VH->DrawJumpText(kX, kY, index, "", 1);
    VH->DrawJumpText(kX, kY, index, "Miss", 2);
  }
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(JumpTextTest, NothingWhileTheNumbersAreSwitchedOff) {
  for (bool pictures : {false, true}) {
    SetOptions(false, pictures);
    VH->DrawJumpText(kX, kY, 4, "-125", 0);
    VH->DrawJumpText(kX, kY, 4, "", 1);
    VH->DrawJumpText(kX, kY, 13, "Miss", 2);
  }
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(texts.calls.empty());
}

}  // namespace jump_text_test
