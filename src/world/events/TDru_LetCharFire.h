#pragma once
// A character firework: a text laid out from the bitmap fonts as a dot
// matrix, one spark (TDru_CharFire) per lit dot, 5 map pixels apart.
//
// The text is shown in pages of 8 bytes: a character belongs to page q
// when the byte after it is at most 8q + 1 (so a double-byte character
// starting at a page's 8th byte opens the next page); the last byte of a
// text is always a single-byte character. Mode 1 (small font) puts the
// text at the point less (185, 260), mode 2 (large font, colour 5) at the
// point less (250, 300), a result at or left of / above 0 being the
// point's x or y itself.
//
// Run: for 2 s nothing (the rockets go first); then the first page's
// sparks fly in from the launch point, 30 every 60 ms in random order;
// once all rest the pages take turns, each shown for one frame cycle of
// its last spark (the first page twice); after 10 page changes (mode 1)
// or 4 per page (mode 2) the sparks vanish in random order, 30 or 50
// every 60 ms, and the firework is finished. A text with no lit dot on
// its first page is finished at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/events/TDru_CharFire.h"

class TDru_LetCharFire {
 public:
  static constexpr int32_t kSmall = 1;
  static constexpr int32_t kLarge = 2;
  static constexpr int32_t kMaxPages = 12;
  static constexpr int32_t kDotPitch = 5;

  TDru_LetCharFire();
  ~TDru_LetCharFire();
  TDru_LetCharFire(const TDru_LetCharFire&) = delete;
  TDru_LetCharFire& operator=(const TDru_LetCharFire&) = delete;

  // The text cut to at most `limit` bytes without splitting a character
  // (the layout's own character walk).
  static std::string CutText(const std::string& text, size_t limit);
  // Whether the two bytes at `at` are one double-byte character of the fonts.
  static bool IsDoubleAt(const std::string& text, size_t at);

  // Page count from the text's byte length, origin by mode, and the sizes
  // of the cells and dot rows. A mode other than 1 or 2 counts as 1.
  void Setup(int32_t mode, int32_t x, int32_t y, int32_t textLength);
  // Lays the text out and creates the sparks.
  void SetText(int32_t colour, int32_t mode, const std::string& text);
  // One frame, drawn relative to the view origin; false once finished (the
  // owner then frees it).
  bool Run(int32_t viewX, int32_t viewY);

  void AddDoubleGlyph(uint16_t glyph);
  void AddSingleGlyph(uint8_t byte);
  int32_t FindDoubleGlyph(int32_t character) const;
  int32_t FindSingleGlyph(int32_t character) const;
  void BuildRows();
  int32_t CountDots() const;
  void PlaceSparks();
  void CreateSpark(int32_t n, int32_t row, int32_t column);
  void ShuffleOrders(int32_t sparkCount, int32_t firstPageCount);
  void ShowNextPage();
  void RemoveSpark(int32_t n);

  // The mode's measures.
  int32_t GlyphRows() const { return Mode == 2 ? 24 : 15; }
  int32_t CellRows() const { return Mode == 2 ? 24 : 17; }
  int32_t DoubleWidth() const { return Mode == 2 ? 24 : 18; }
  int32_t SingleWidth() const { return Mode == 2 ? 16 : 10; }
  int32_t RowWidth() const { return TextLength * (Mode == 2 ? 16 : 10); }
  // The first spark number of page g.
  int32_t FirstOfPage(int32_t g) const { return g == 0 ? 0 : LastSpark[static_cast<size_t>(g - 1)] + 1; }

  int32_t CharactersSeen = 0;
  uint8_t DoubleUsed = 0, SingleUsed = 0;
  std::vector<int16_t> PageWidths;
  std::vector<int32_t> LastSpark;
  int32_t ColumnsComposed = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t LaunchX = 0, LaunchY = 0;
  // Cells: the character's number, then its dots row by row.
  std::vector<uint8_t> DoubleCells, SingleCells;
  std::vector<std::vector<uint8_t>> DotRows;
  std::vector<std::unique_ptr<TDru_CharFire>> Sparks;
  int32_t PageChanges = 0;
  uint8_t PageAdvance = 0;
  std::vector<int32_t> RemovalOrder, LaunchOrder;
  int32_t ListPosition = 0;
  int32_t VisiblePage = -1;
  uint8_t Settled = 0, Finished = 0, AllLaunched = 0;
  uint32_t LastStep = 0, StartTime = 0;
  uint8_t Mode = 1;
  uint8_t Colour = 0;
  uint8_t PageCount = 1;
  uint8_t Slot = 0;
  int32_t TextLength = 0;
  std::string Text;

 private:
  size_t DoubleCellSize() const { return 1 + static_cast<size_t>(CellRows() * DoubleWidth()); }
  size_t SingleCellSize() const { return 1 + static_cast<size_t>(CellRows() * SingleWidth()); }
  void CopyCell(const uint8_t* cell, int32_t width);
  int32_t SpeedOfMode() const { return Mode == 2 ? 250 : 120; }
  int32_t ChangesBeforeDissolving() const { return Mode == 2 ? 4 * PageCount : 10; }
  int32_t RemovalsPerStep() const { return Mode == 2 ? 50 : 30; }
};
