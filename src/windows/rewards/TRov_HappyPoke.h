#pragma once
// The poke-lottery board ("戳戳乐"): a shared board of 10 x 10 hidden cells
// on which every poke costs game points. The server owns the board: it
// loads it (activity 101), tells every player on it which cell went and how
// many prizes of each class are left (102), answers the own poke (103) and
// closes it (104). The window only lets the player pick an unpoked cell,
// asks for confirmation (the window hides meanwhile) and sends [31 46] +
// board word + board id + column + row; every close sends [31 47].
//
// One global instance, nil while closed, made by the board message
// (CreateGlobalWindow) and closed also by the stage on a disconnection.
// Window at (120, 10), 680 x 520, border 8; background "HaPoke1", title
// strip "HaPoke2"/"HaPoke2s", poked mark "HaPoke6"/"HaPoke6s", the close box
// "cls002" at (640, 12). Cell (c, r), c and r 1..10, covers the screen
// rectangle (65 c + 75, 40 r + 56)..(65 c + 129, 40 r + 94); the first index
// is the screen column.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TRov_HappyPoke : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 120, kTop = 10, kWidth = 680, kHeight = 520;
  static constexpr int32_t kSide = 10;          // cells per column and per row
  static constexpr size_t kBoardBytes = 100;    // cells, column by column
  static constexpr uint8_t kPokedResultLow = 2, kPokedResultHigh = 4, kNoPointsResult = 5;

  TRov_HappyPoke();

  // Focus, then modal on.
  void Show();
  // Sends the leave request [31 47], ends the modal state, removes the
  // window and frees it after the running handler; the global is cleared.
  void Close();

  // A board from the server: its word, its id and its 100 bytes column by
  // column (byte n is cell column n / 10 + 1, row n % 10 + 1; a byte not 0 is
  // poked). The remaining counts and the ready flag stay as they are; the
  // window is shown.
  void LoadBoard(uint16_t boardWord, uint32_t boardId, const std::string& board);
  // A broadcast: ignored for another board; a column and row in 1..10 mark
  // that cell poked (column 0, or a cell off the board, marks nothing); the
  // three remaining counts are taken.
  void CellTaken(uint32_t boardId, uint8_t column, uint8_t row, uint8_t blanks, uint8_t consolations, uint8_t jackpots);
  // The own poke's answer. Another board closes the window (and leaves).
  // Results 2-4 mark the cell and show their class notice, 5 shows
  // "点数不足"; then the window is ready again and an item id above 0 adds
  // "获得 " + its name + "*" + count.
  void PokeResult(uint32_t boardId, uint8_t column, uint8_t row, uint8_t result, uint16_t itemId, uint8_t count);
  // The confirmation's answer: the window shows again; OK sends the poke
  // and waits for its result.
  void PokeAnswer(bool ok);

  // Whether cell (column, row) is poked; false off the board.
  bool CellPoked(int32_t column, int32_t row) const;
  // The cell (1..10 each) under a screen point; false when none.
  static bool CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t JackpotsLeft = 5;
  uint8_t ConsolationsLeft = 55;
  uint8_t BlanksLeft = 40;  // kept, not drawn
  uint8_t ChosenColumn = 0;
  uint8_t ChosenRow = 0;
  uint16_t BoardWord = 0;
  uint32_t BoardId = 0;
  uint8_t Ready = 1;  // 0 while a poke waits for its result
  // [column][row], 1..10 each; index 0 unused.
  std::array<std::array<uint8_t, kSide + 1>, kSide + 1> Board{};
  std::string TitlePicture;
  std::string PokedPicture;

  Tqo_CloseButton* CloseBox = nullptr;
};

extern TRov_HappyPoke* Rov_HappyPoke;
