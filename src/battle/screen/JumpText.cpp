// The floating numbers and words over the battle's fighters (damage,
// healing, "Miss"). Two looks, chosen by the player's options: the small
// font in the colour of the colour index, or the digit pictures, one
// picture per colour index 1..14 (the character registry's flash sheets
// 1..14, entries "610".."623"): a column of 15 x 15 cells, row 0 the plus
// sign, row 1 the minus sign, rows 2..11 the digits 0..9; "Miss" shows its
// colour's picture whole.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "battle/screen/BattleSheetDraw.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "session/Tqo_GameSet.h"
#include "world/characters/Tqo_ManManager.h"

namespace jump_text {

constexpr int32_t kNumber = 0, kSign = 1, kMiss = 2, kDigits = 100;
constexpr int32_t kCell = 15;  // the digit pictures' cells, 15 x 15
constexpr int32_t kPlusRow = 0, kMinusRow = 1, kFirstDigitRow = 2;
constexpr int32_t kPictureAdvance = 15, kFontAdvance = 10;
constexpr int32_t kSmallFont = 1, kLineHeight = 15;
constexpr int32_t kFirstPicture = 1, kLastPicture = 14;
constexpr int32_t kLastColour = 14;
// The text drawn for a character that stands for the minus sign.
constexpr char kMinusMark = '@';

// Colour index 0..14 to RGB565.
constexpr uint16_t kColours[kLastColour + 1] = {0x0000, 0x0000, 0x0000, 0x07E0, 0xF800, 0xFFE0, 0x001F, 0xF800,
                                                0xFFE0, 0x07E0, 0x001F, 0xFFFF, 0xFFFF, 0xFFFF, 0xF800};

// The digit picture of a colour index; nil outside 1..14 or when the
// registry or the picture is missing.
const Tqo_Mem8bit* Strip(int32_t colourIndex) {
  if (!qo_Mans || colourIndex < kFirstPicture || colourIndex > kLastPicture) return nullptr;
  return qo_Mans->FlashSheets[static_cast<size_t>(colourIndex)].get();
}

void DrawCell(const Tqo_Mem8bit* strip, int32_t row, int32_t x, int32_t y) {
  DrawSheetKeyed(strip, StackedFrame(row, kCell, kCell), x, y);
}

// The picture row of a character of a number: "@" the minus sign, a digit
// its row; -1 for any other character (nothing drawn, its place kept).
int32_t RowOf(char c) {
  if (c == kMinusMark) return kMinusRow;
  if (c >= '0' && c <= '9') return kFirstDigitRow + (c - '0');
  return -1;
}

// A coordinate moved by d, held to the 32-bit range.
int32_t Moved(int32_t v, int64_t d) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + d, INT32_MIN, INT32_MAX)); }

void Write(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (VH) VH->DrawStyledText(kSmallFont, x, y, text, kLineHeight, colour);
}

}  // namespace jump_text

void TVH::DrawJumpText(int32_t x, int32_t y, int32_t colourIndex, const std::string& text, int32_t kind) {
  using namespace jump_text;
  if (!GameSet || !GameSet->ShowJumpNumbers()) return;
  if (kind != kNumber && kind != kDigits && kind != kSign && kind != kMiss) return;
  const bool pictures = GameSet->PictureJumpNumbers();
  const Tqo_Mem8bit* strip = nullptr;
  uint16_t colour = 0;
  if (pictures) {
    // Only the fourteen colours have digit pictures.
    strip = Strip(colourIndex);
    if (!strip) return;
  } else {
    if (colourIndex < 0 || colourIndex > kLastColour) return;
    colour = kColours[colourIndex];
  }

  if (kind == kNumber || kind == kDigits) {
    if (!pictures) {
      // Centred on the point by the digits the number carries after its
      // first character (its sign, or its leading digit).
      const int32_t n = text.empty() ? 0 : static_cast<int32_t>(text.size()) - 1;
      x = Moved(x, (colourIndex == 3 || colourIndex == 9 ? 21 : 13) - 4 * int64_t{n});
    }
    // A negative number shows its digits only; the caller draws the sign.
    const bool negative = kind == kNumber && text.size() > 1 && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    for (size_t i = 1; i <= digits.size(); ++i) {
      const char c = digits[i - 1];
      const int64_t at = static_cast<int64_t>(i);
      if (pictures) {
        const int32_t row = RowOf(c);
        if (row >= 0) DrawCell(strip, row, Moved(x, kPictureAdvance * at), y);
      } else {
        Write(Moved(x, kFontAdvance * at), y, std::string(1, c == kMinusMark ? '-' : c), colour);
      }
    }
    return;
  }
  if (kind == kSign) {
    // An empty text is the plus sign, any other the minus sign.
    if (pictures) DrawCell(strip, text.empty() ? kPlusRow : kMinusRow, x, y);
    else if (text.empty()) Write(Moved(x, 26), y, "+", colour);
    else Write(x, y, "-", colour);
    return;
  }
  if (pictures) DrawSheetKeyed(strip, TRect{0, 0, strip->Width(), strip->Height()}, x, y);
  else Write(Moved(x, 4), y, "Miss", colour);
}
